// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <functional>
#include <memory>

#include "Fixtures.h"
#include "RandomSource.h"
#include "TForm1.h"

class QWindow;
class TForm2;
class TForm3;
class TForm4;

// The words the settings window's list shows, top to bottom.
QStringList listedWords(const TForm4& settings);

// The sound module the build made beside the program (the suites run in its tests/ folder).
QString soundModule();

// Solves the round's word on the board alone, with the moves the mouse makes but without
// drawing them, then checks it.
void solveWordOnBoard(TForm1& form);

// A main window as the program starts it, in a fresh data folder with a given word list,
// with recording sound, scripted message boxes and a fixed random seed.
struct GameFixture : OtherWindows {
    explicit GameFixture(const QVector<std::pair<QString, QString>>& words = {},
                         QByteArray settings = QByteArray("\x01\x00", 2), std::uint32_t seed = 1);

    TempExeDir exeDir;
    RecordingCues cues;
    RecordingMusic music;
    ScriptedDialogs dialogs;
    RandomSource random;
    std::function<void()> onQuit; // what the program's end does; nothing when empty
    std::unique_ptr<TForm1> form;
    // The other three windows, made by withOtherWindows; they share the fixture's state,
    // sound and message boxes.
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;

    ~GameFixture();
    // Makes the new-record dialog (storing the date 24.12.2025), the high-score window and
    // the settings window, wired to the main window as the program wires them.
    void withOtherWindows();
    TForm2* newRecordDialog() override;
    TForm3* highScoreWindow() override;
    TForm4* settingsWindow() override;

    TForm1& f() { return *form; }
    GameState& state() { return form->sharedState(); }
    Board& board() { return form->sharedState().board; }

    // Shows the window, so that mouse input goes through the window's own hit-testing.
    void show();
    // Mouse input at a point of the window's client area, delivered like a real pointer.
    void moveTo(QPoint at);
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void release(QPoint at, Qt::MouseButton button);

    // Centres of the board's controls in window coordinates.
    QPoint tileCentre(int column) const;
    QPoint slotCentre(int column) const;
    QPoint homeCentre(int column) const;

    // Carries the tile of the column into the slot and puts it down, with the mouse.
    void placeTile(int column, int slot);
    // Lifts every tile out of its slot and sends it home with the right button; the slots
    // it leaves are released at once, as their timers would after half a second.
    void gatherTiles();
    // Solves the round's word with the mouse.
    void solveWord();
    // Solves the round's word on the board alone, with the moves the mouse makes but without
    // drawing them, then checks it.
    void solveWordOnBoard();
};

// A game in its first round, its word list holding the one word with its hint, the cues of
// the start forgotten. The suites of the round's steps start from here.
struct RoundOne {
    explicit RoundOne(const QString& word, const QString& hint = QStringLiteral("Hinweis"),
                      QByteArray settings = QByteArray("\x01\x00", 2), std::uint32_t seed = 1,
                      bool shown = false);
    GameFixture game;
    TForm1& f() { return game.f(); }
};

// The four windows on one data folder, as the program starts them, with recording sound and
// message boxes that answer "Ja". prepare runs after the main window's start-up has read the
// folder and before the other windows are made.
struct FolderGame : OtherWindows {
    FolderGame(const QString& folder, std::uint32_t seed,
               const std::function<void(GameState&)>& prepare = {});
    ~FolderGame();

    RecordingCues cues;
    RecordingMusic music;
    ScriptedDialogs dialogs;
    RandomSource random;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;

    TForm2* newRecordDialog() override;
    TForm3* highScoreWindow() override;
    TForm4* settingsWindow() override;
    GameState& state() { return form1->sharedState(); }
    QStringList listedWords() const { return ::listedWords(*form4); }
};
