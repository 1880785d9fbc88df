// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"

#include "LetterIndex.h"
#include "LetterLayout.h"
#include "RandomSource.h"
#include "Windows1252.h"
#include "WordDraw.h"

namespace {

constexpr int kSecondsPerLetter = 6;
constexpr int kFirstLetterPrice = 2;

} // namespace

Game::Game(RandomSource& random) : random_(random) {}

void Game::setDataFolder(const QString& dir) {
    state_.ExeDir = dir;
}

void Game::readOptions() {
    state_.UsedWords.fill(false);
    ReadSettingsFile(state_.GameSettings, state_.ExeDir);
}

void Game::readScoreTable() {
    if (!state_.ScoreTableUnsaved)
        ReadScoreFile(state_.ScoreTable, state_.ExeDir);
}

void Game::showWelcome() {
    state_.board.showEmptyBoard();
    state_.statusLine = QStringLiteral("Willkommen!");
    state_.phase = GameState::Phase::Welcome;
    emit welcomeShown();
}

void Game::animateWelcome() {
    Board& board = state_.board;
    const int c = random_.between(1, Board::kColumns);
    if (board.tile(c).shown)
        board.hideTile(c);
    else // Ü, the last letter, sits out: all letter pictures but one take part.
        board.showPicture(c, random_.between(0, kLetterUe - 1));
    emit tileChanged(c);
}

void Game::newGame() {
    startGame();
    nextRound();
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
    emit gameStarted();
}

void Game::nextRound() {
    if (drawWord()) {
        startRound();
        return;
    }
    // Without any word there is nothing to play: the player is told how to add words.
    emit roundAbandoned();
    emit messageForPlayer(QStringLiteral("Die Wortliste enthält keine Wörter.\n"
                                         "Neue Wörter kannst Du unter „Einstellungen“ eintragen."));
    showWelcome();
    hideDisplays();
}

void Game::abortGame() {
    showWelcome();
    hideDisplays();
}

void Game::hideDisplays() {
    state_.scoreShown = false;
    state_.countdownShown = false;
    emit displaysChanged();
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

void Game::checkWordAndGoOn() {
    if (checkWord() != Check::Right)
        return;
    emit messageForPlayer(
        QStringLiteral("Du hast das Wort erraten\nDu erhältst %1 Punkte").arg(state_.RoundPoints));
    bankPoints();
    if (lastRoundPlayed())
        finishGame();
    else
        nextRound();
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
    readScoreTable();
    const bool record = ScoreQualifies(state_.ScoreTable, state_.Score);
    emit gameOver(state_.Score, record);
    return record;
}

void Game::finishGame() {
    if (endGame())
        showWelcome();
}

void Game::endPause() {
    if (state_.phase == GameState::Phase::GameEnding)
        showWelcome();
}

bool Game::countDown() {
    const bool up = state_.countDown();
    emit countdownTicked(state_.RoundPoints);
    if (up)
        emit timeUp();
    return up;
}

void Game::blinkStatusLine() {
    const GameState::StatusBlink step = state_.statusBlinkTick();
    emit statusLineBlinked(step.shown, step.last);
}

void Game::blinkArrow() {
    const Board::ArrowBlink step = state_.board.arrowBlinkTick();
    emit arrowBlinked(step == Board::ArrowBlink::Shown, step == Board::ArrowBlink::Finished);
}

void Game::sellHint() {
    state_.sellHint();
    emit hintBought(fromWindows1252(state_.StatusMessage));
}

int Game::sellLetter() {
    const int bought = state_.sellLetter();
    if (bought < 0) {
        emit displaysChanged(); // the letters may have gone off sale
        return 0;
    }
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

void Game::click(int tileColumn) {
    if (state_.phase != GameState::Phase::Playing)
        return;
    const Board& board = state_.board;
    if (board.PickedTile() == 0 && tileColumn > 0) {
        pickUp(tileColumn);
    } else if (board.PickedTile() > 0 && board.TargetSlot() > 0) {
        putDown();
        checkWordAndGoOn();
    }
}

void Game::carryTo(QPoint pointer) {
    Board& board = state_.board;
    if (board.PickedTile() == 0)
        return;
    board.carryTo(pointer);
    emit tileChanged(board.PickedTile());
}

void Game::snapInto(int slot) {
    Board& board = state_.board;
    if (board.PickedTile() > 0 && slot > 0 && board.snapInto(slot))
        emit tileChanged(board.PickedTile());
}

void Game::pickUp(int column) {
    liftedFrom_ = state_.board.tile(column).slot;
    state_.board.pickUp(column);
    emit tilePickedUp(column, liftedFrom_);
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
    emit tilePutDown(tile, slot);
}

void Game::sendHome() {
    const int tile = state_.board.PickedTile();
    if (tile == 0)
        return;
    state_.board.sendHome();
    const int slot = liftedFrom_;
    liftedFrom_ = 0;
    if (slot > 0)
        emit letterSentHome(slot);
    emit tileSentHome(tile);
}

void Game::releaseSlot(int slot) {
    state_.board.releaseSlot(slot);
    emit slotReleased(slot);
}

bool Game::tileKeysWork() const {
    return state_.phase == GameState::Phase::Playing && state_.CurrentWord > 0;
}

void Game::typeLetter(int letter) {
    const Board& board = state_.board;
    if (!tileKeysWork() || board.PickedTile() > 0)
        return;
    const int column = board.homeTileWithLetter(letter);
    const int slot = board.freeSlotForTyping();
    if (column == 0 || slot == 0) {
        emit keyRefused();
        return;
    }
    // A typist expects the letter in the slot just emptied: its half-second wait, which
    // keeps a carried tile from snapping back, ends now.
    if (board.slot(slot).releasePending)
        releaseSlot(slot);
    // The mouse's own steps: a click on the tile, the move over the slot, a click there.
    click(column);
    snapInto(slot);
    click(0);
}

void Game::takeBackLastTile() {
    const Board& board = state_.board;
    if (!tileKeysWork() || board.PickedTile() > 0)
        return;
    const int slot = board.lastFilledSlot();
    if (slot == 0) {
        emit keyRefused(); // no tile lies in a slot
        return;
    }
    click(board.tileInSlot(slot)); // the slot is released half a second later
    sendHome();
}

void Game::sendCarriedTileHome() {
    if (tileKeysWork() && state_.board.PickedTile() > 0)
        sendHome();
}

Game::Menu Game::menu() const {
    Menu offer;
    offer.betweenGames = state_.phase == GameState::Phase::Welcome;
    offer.hint = state_.hintForSale;
    offer.letter = state_.lettersForSale;
    offer.abort = state_.abortOffered;
    return offer;
}
