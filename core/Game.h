// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include "GameState.h"

class RandomSource;

// The game's rules from the welcome screen through ten rounds to the game's end: a new game,
// a round's setup, the word check and its points, the game's end, the paid help, the
// countdown and the tile moves, and what the menu offers in each phase. It changes the state
// and says what changed through its signals; the main window sounds the cues, runs the timers
// and draws the state, and the screen reader's announcements follow the signals.
class Game : public QObject {
    Q_OBJECT

  public:
    static constexpr int kRounds = 10;

    explicit Game(RandomSource& random);

    GameState& state() { return state_; }
    const GameState& state() const { return state_; }

    // The welcome screen: the empty board, the welcome text and the menu between games.
    void showWelcome();
    // A new game: no points, round 1, the menu of a game, and no tile carried from the last.
    void startGame();
    // The score and the countdown show nothing (a game aborted or never begun).
    void hideDisplays();

    // Round setup, in two steps, as the new word's cue sounds between them. drawWord reads the
    // word list (unless its last save failed) and draws a word not played in this run; false
    // when the list holds none. startRound lays its letters out, shows the round's number and
    // starts the countdown at six seconds a letter and the letters' price at 2.
    bool drawWord();
    void startRound();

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
    // A finished game cannot be aborted: the welcome screen follows on its own.
    bool canAbort() const { return state_.phase != GameState::Phase::GameEnding; }

    // One second of the countdown; true when it reaches 0.
    bool countDown();

    // Paid help. A letter is revealed in a slot drawn at random or in order, as the options
    // say; sellLetter returns that slot, or 0 when every letter is shown already.
    // A finished game's score stays as it ended: its help is not sold.
    bool canBuyHelp() const { return state_.phase != GameState::Phase::GameEnding; }
    void sellHint();
    int sellLetter();

    // The tile moves that change what the slots hold.
    void pickUp(int column);
    void putDown();
    void sendHome();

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
    // round counts from 1; letters is the word's length.
    void roundStarted(int round, int letters);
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
