// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "FolderLock.h"

class LineListener;

// One game per data folder: two games on the same files would each write back their own
// whole tables, and one would wipe the other's records and words.
//
// The first game takes the folder's lock (FolderLock.h) and listens on a local socket named
// after the folder, in a folder only its player can reach. A later start on the same folder
// finds the lock held, tells the running game to come to the front and ends once the game
// has answered. Different folders hold different files, so their games run side by side.
class SingleInstance {
  public:
    enum class Outcome {
        First,       // this game holds the folder and listens for later starts
        HandedOver,  // a game runs on the folder and has been told to come to the front
        Unreachable, // a game holds the folder but does not answer (another user's, or hung,
                     // or one that could not listen)
        Unguarded,   // no lock can be made in the folder (read-only, or a folder with things
                     // in it in the lock's place): the game runs as it always has
    };

    // dataDir with its trailing separator. A later start waits up to answerWaitMs for the
    // running game to listen (it begins right after taking the lock) or to end.
    explicit SingleInstance(const QString& dataDir, int answerWaitMs = 5000);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Outcome outcome() const { return outcome_; }

    // Called, in the first game, each time a later start asks it to come to the front.
    void onStartedAgain(std::function<void()> bringToFront);

    // While onStartedAgain's function runs: the xdg-activation token the later start was
    // launched with (XDG_ACTIVATION_TOKEN), or none.
    const QByteArray& activationToken() const { return activationToken_; }

    // Gives the folder up as the game ends (it saves nothing at its end), so that a start
    // in the meantime becomes the next game instead of handing over to one that is going.
    void release();

    // The file name of the lock in a data folder.
    static constexpr char kLockFileName[] = ".mirelo.lock";

  private:
    bool listen(const QString& name);
    static bool tellRunningGame(const QString& name);

    FolderLock lock_;
    std::unique_ptr<LineListener> server_;
    std::function<void()> bringToFront_;
    QByteArray activationToken_;
    Outcome outcome_ = Outcome::Unguarded;
};
