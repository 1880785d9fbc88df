// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>
#include <QWidget>
#include <array>

// One voice of the announcer: an object of the notification role on its window, with nothing
// to see and no mouse or keyboard input. Shown with a text (speak), a screen reader such as Orca
// speaks it as "notification …".
class Notice : public QWidget {
    Q_OBJECT

  public:
    explicit Notice(QWidget* window);
    void speak(const QString& text);
};

// Says a text through the screen reader while the focus stays where it is. Texts said during
// one turn of the event loop are spoken as one, as a screen reader cuts a notification off
// with the next. Orca reads a notification's text a second or two after it was shown, so each
// text gets the next of several notices, which keeps it until its turn comes round again.
class Announcer : public QObject {
    Q_OBJECT

  public:
    static constexpr int kVoices = 8;

    explicit Announcer(QWidget* window);

    void say(const QString& text);
    // What was spoken last.
    QString spoken() const { return spoken_; }

  signals:
    void saidAloud(const QString& text); // as it goes to the screen reader

  private:
    void speakWaiting();

    std::array<Notice*, kVoices> voices_{};
    int nextVoice_ = 0;
    QStringList waiting_;
    QString spoken_;
    int waitedMs_ = 0; // for a window of the game to become active
};
