// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"

#include "LetterLayout.h"
#include "RandomSource.h"
#include "Windows1252.h"
#include "WordDraw.h"

namespace {

constexpr int kSecondsPerLetter = 6;
constexpr int kFirstLetterPrice = 2;

} // namespace

Game::Game(RandomSource& random) : random_(random) {}

void Game::showWelcome() {
    state_.board.showEmptyBoard();
    state_.statusLine = QStringLiteral("Willkommen!");
    state_.phase = GameState::Phase::Welcome;
}

void Game::startGame() {
    state_.phase = GameState::Phase::Playing;
    state_.abortOffered = true;
    state_.Score = 0;
    state_.Round = 1;
    state_.scoreShown = true;
    // A tile still carried from an aborted game would stay disabled, and its column could
    // never be picked up again: it is released like a tile sent home.
    state_.board.endCarry();
    liftedFrom_ = 0;
}

void Game::hideDisplays() {
    state_.scoreShown = false;
    state_.countdownShown = false;
}

bool Game::drawWord() {
    if (!state_.WordTableUnsaved)
        ReadWordFile(state_.WordTable, state_.ExeDir);
    const int drawn = ::drawWord(state_.WordTable, state_.UsedWords, random_);
    if (drawn == 0)
        return false;
    state_.CurrentWord = drawn;
    return true;
}

void Game::startRound() {
    const WordEntry& entry = state_.WordTable[state_.CurrentWord];
    state_.roundWord = upperCaseAsciiLetters(entry.Word.bytes());
    state_.hintForSale = !entry.Hint.isEmpty();
    state_.lettersForSale = true;

    // Any order but alphabetical counts as scrambled, as the settings window shows it.
    const QByteArray& word = state_.roundWord;
    state_.board.layOutRound(state_.GameSettings.LetterOrder == kLettersAlphabetical
                                 ? alphabeticalLayout(word)
                                 : scrambledLayout(word, random_));
    liftedFrom_ = 0;

    const int round = state_.Round;
    state_.statusLine = QStringLiteral("Runde %1 von %2").arg(round).arg(kRounds);
    ++state_.Round;
    state_.LetterPrice = kFirstLetterPrice;
    const int letters = static_cast<int>(word.size());
    state_.RoundPoints = letters * kSecondsPerLetter;
    state_.countdownShown = true;
    emit roundStarted(round, letters);
}

Game::Check Game::checkWord() {
    if (state_.phase == GameState::Phase::GameEnding)
        return Check::NotChecked; // the tenth word was found; the game is being ended
    const QByteArray& word = state_.roundWord;
    // A slot whose tile has just been lifted keeps its letter until its release, but it
    // holds no tile: the row is not full while any slot waits for its release.
    if (!state_.board.rowFull(static_cast<int>(word.size())))
        return Check::NotChecked;
    if (state_.board.spelled(word) != word) {
        state_.startStatusBlink(toWindows1252(QStringLiteral("Das ist nicht das gesuchte Wort!")));
        emit wordWrong();
        return Check::Wrong;
    }
    if (lastRoundPlayed())
        state_.phase = GameState::Phase::GameEnding; // no tile moves from now on
    state_.statusLine = QStringLiteral("Sehr gut!!");
    state_.praising = true;
    emit wordSolved(state_.RoundPoints);
    return Check::Right;
}

void Game::bankPoints() {
    state_.praising = false;
    state_.Score += state_.RoundPoints;
    emit pointsAdded(state_.Score);
}

bool Game::endGame() {
    state_.phase = GameState::Phase::GameEnding;
    state_.hintForSale = false;
    state_.lettersForSale = false;
    state_.abortOffered = false;
    state_.statusLine = QStringLiteral("Spielende");
    if (!state_.ScoreTableUnsaved)
        ReadScoreFile(state_.ScoreTable, state_.ExeDir);
    const bool record = ScoreQualifies(state_.ScoreTable, state_.Score);
    emit gameOver(state_.Score, record);
    return record;
}

bool Game::countDown() {
    const bool up = state_.countDown();
    emit countdownTicked(state_.RoundPoints);
    if (up)
        emit timeUp();
    return up;
}

void Game::sellHint() {
    state_.sellHint();
    emit hintBought(fromWindows1252(state_.StatusMessage));
}

int Game::sellLetter() {
    const int bought = state_.sellLetter();
    if (bought < 0)
        return 0;
    const QByteArray& word = state_.roundWord;
    const int n = static_cast<int>(word.size());
    // Only "random places" draws; in-order is also what a first start without options
    // shows in the settings window, so every other value reveals in order.
    Board& board = state_.board;
    int p;
    if (state_.GameSettings.HelpMode == kHelpAtRandomPlaces) {
        do
            p = random_.between(1, n);
        while (!board.slot(p).revealed.isEmpty());
    } else {
        p = bought + 1;
    }
    const QString letter = fromWindows1252(word.mid(p - 1, 1));
    board.reveal(p, letter);
    board.pointArrow(p);
    emit letterBought(p, letter);
    return p;
}

void Game::pickUp(int column) {
    liftedFrom_ = state_.board.tile(column).slot;
    state_.board.pickUp(column);
}

void Game::putDown() {
    Board& board = state_.board;
    const int slot = board.TargetSlot();
    const int tile = board.PickedTile();
    if (tile == 0 || slot == 0)
        return;
    board.putDown();
    liftedFrom_ = 0;
    emit letterPlaced(slot, board.tile(tile).letter);
}

void Game::sendHome() {
    if (state_.board.PickedTile() == 0)
        return;
    state_.board.sendHome();
    const int slot = liftedFrom_;
    liftedFrom_ = 0;
    if (slot > 0)
        emit letterSentHome(slot);
}

Game::Menu Game::menu() const {
    Menu offer;
    offer.betweenGames = state_.phase == GameState::Phase::Welcome;
    offer.hint = state_.hintForSale;
    offer.letter = state_.lettersForSale;
    offer.abort = state_.abortOffered;
    return offer;
}
