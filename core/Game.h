// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include "GameState.h"

class RandomSource;

// The game's rules from the welcome screen through ten rounds to the game's end: a new game,
// a round's setup, the word check and its points, the game's end, the paid help, the
// countdown, the tile moves of the mouse and of the keyboard, the welcome animation, and what
// the menu offers in each phase. It is the only code that changes the state, and it says what
// changed through its signals: the board view draws it, the cues sound it, the screen reader's
// announcements tell it, and the main window runs its timers by it. The steps below the
// sequences (drawWord, checkWord, endGame ...) are public for the rules' own tests.
class Game : public QObject {
    Q_OBJECT

  public:
    static constexpr int kRounds = 10;

    explicit Game(RandomSource& random);

    // Changed here only, and by the other windows, which edit the tables and options.
    GameState& state() { return state_; }
    const GameState& state() const { return state_; }

    // The program's start: where the data files are, then no word played in this run yet
    // and the options read.
    void setDataFolder(const QString& dir);
    void readOptions();
    // The high-score table from its file (unless its last save failed), for its window.
    void readScoreTable();

    // The welcome screen: the empty board, the welcome text and the menu between games.
    void showWelcome();
    // One step of the welcome animation: a tile drawn at random shows a letter or hides.
    void animateWelcome();
    // "Neues Spiel": a new game and its first round.
    void newGame();
    // A new game: no points, round 1, the menu of a game, and no tile carried from the last.
    void startGame();
    // The next round; without any word in the list the game goes back to the welcome screen,
    // after the player is told how to add words.
    void nextRound();
    // The abort, once the player confirmed it: the welcome screen, without score or countdown.
    void abortGame();
    // The score and the countdown show nothing (a game aborted or never begun).
    void hideDisplays();

    // Round setup, in two steps (nextRound takes both). drawWord reads the word list (unless
    // its last save failed) and draws a word not played in this run; false when the list
    // holds none. startRound lays its letters out, shows the round's number and starts the
    // countdown at six seconds a letter and the letters' price at 2.
    bool drawWord();
    void startRound();

    // The word check after a put-down, and after a right word the sequence that follows: the
    // player is told the points, they join the score, and the next round is laid out or,
    // after the tenth word, the game ends.
    void checkWordAndGoOn();

    // Word check, after every put-down.
    enum class Check {
        NotChecked, // the row is not full, or the game is ending already
        Wrong,      // the status line starts its blink of the message
        Right,      // the status line praises; the tenth word ends the game
    };
    Check checkWord();
    // The solved word's points join the score once its box is closed.
    void bankPoints();
    // The tenth word was solved: the game ends instead of a next round.
    bool lastRoundPlayed() const { return state_.Round > kRounds; }

    // The game's end: no help for sale, no abort, "Spielende", and the high-score table read
    // (unless its last save failed). True when the score enters the table.
    bool endGame();
    // The game's end and the way back: a record's holder is asked for a name while the
    // welcome screen comes at once; otherwise the window pauses a second and then calls
    // endPause.
    void finishGame();
    void endPause();
    // A finished game cannot be aborted: the welcome screen follows on its own.
    bool canAbort() const { return state_.phase != GameState::Phase::GameEnding; }

    // One second of the countdown; true when it reaches 0.
    bool countDown();
    // One step of the status line's blink and of the help arrow's blink.
    void blinkStatusLine();
    void blinkArrow();

    // Paid help. A letter is revealed in a slot drawn at random or in order, as the options
    // say; sellLetter returns that slot, or 0 when every letter is shown already.
    // A finished game's score stays as it ended: its help is not sold.
    bool canBuyHelp() const { return state_.phase != GameState::Phase::GameEnding; }
    void sellHint();
    int sellLetter();

    // A left click on a tile's picture (its column) or on a slot (0): it picks the tile up,
    // or puts the carried tile down where it sits snapped and checks the word. Only during a
    // game: the welcome animation's letters and a finished game's tiles stay put.
    void click(int tileColumn);
    // The carried tile follows the pointer over the window's surface (window coordinates), or
    // snaps into a slot it moves over, unless the slot holds a letter.
    void carryTo(QPoint pointer);
    void snapInto(int slot);
    // The tile moves that change what the slots hold.
    void pickUp(int column);
    void putDown();
    void sendHome();
    // Half a second after a lift: the slot takes a tile again.
    void releaseSlot(int slot);

    // Playing with the keyboard, during a round (tileKeysWork) and while no tile is carried.
    // A typed letter (a LetterIndex) carries the leftmost tile at home that shows it into the
    // leftmost slot without a tile; taking back sends the last placed tile home. A key that
    // moves no tile is refused. Sending the carried tile home needs a carried tile.
    bool tileKeysWork() const;
    void typeLetter(int letter);
    void takeBackLastTile();
    void sendCarriedTileHome();

    // What the menu offers: between games a new game, the settings, the high scores and
    // quitting; during a game (and its end) the help and the abort, each maybe greyed.
    struct Menu {
        bool betweenGames = true;
        bool hint = false;
        bool letter = false;
        bool abort = false;
    };
    Menu menu() const;

  signals:
    void welcomeShown();
    void gameStarted();
    // A new game found no word to play; the welcome screen follows the player's message.
    void roundAbandoned();
    // A message the player reads and closes before the game goes on: a listener may show it
    // in a modal box, and the game waits for it.
    void messageForPlayer(const QString& text);
    // round counts from 1; letters is the word's length.
    void roundStarted(int round, int letters);
    // The tile's picture, visibility or place changed (the welcome animation, a carry).
    void tileChanged(int column);
    // fromSlot: the slot the tile lay in, whose release is now pending; 0 from home.
    void tilePickedUp(int column, int fromSlot);
    void tilePutDown(int column, int slot);
    void tileSentHome(int column);
    void slotReleased(int slot);
    // The score, countdown, status line or menu changed, with no other event to tell it.
    void displaysChanged();
    // A step of a blink: shown when the message or the arrow came on; the blink's last step.
    void statusLineBlinked(bool shown, bool last);
    void arrowBlinked(bool shown, bool last);
    // A key the board cannot take.
    void keyRefused();
    // A tile with the letter (a LetterIndex) was put down into slot; a tile lifted from slot
    // went home.
    void letterPlaced(int slot, int letter);
    void letterSentHome(int slot);
    void wordWrong();
    void wordSolved(int points);
    // The solved word's points were added; score is the new score.
    void pointsAdded(int score);
    void hintBought(const QString& message);
    void letterBought(int slot, const QString& letter);
    void countdownTicked(int seconds);
    void timeUp();
    void gameOver(int score, bool record);

  private:
    GameState state_;
    RandomSource& random_;
    int liftedFrom_ = 0; // the slot the carried tile was lifted from, or 0
};
