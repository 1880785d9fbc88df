// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcements.h"

#include <QElapsedTimer>
#include <QStringList>
#include <memory>

#include "Game.h"
#include "SpokenText.h"

namespace {

// The seconds the countdown tells before the time is up: the tenth (in rounds that start
// above it) and the fifth.
bool countdownTold(int seconds) {
    return seconds == 10 || seconds == 5;
}

// The returned function shares ownership of the timer, so every copy of the clock keeps it alive
// and counts from the same start.
Announcements::Clock processClock() {
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return [started] { return started->elapsed(); };
}

// What slot j holds as it is read: a tile put down, a bought letter, or nothing.
QString spokenSlotOf(const Board& board, int j) {
    // A carried tile already has its slot set once snapInto has accepted it, before it is put
    // down. It is left out here, so such a slot still reads as its bought letter or as empty.
    const int tile = board.tileInSlot(j);
    const int letter = tile > 0 && !board.carried(tile) ? board.tile(tile).picture : kNoLetter;
    return spokenSlot(j, letter, board.slot(j).revealed);
}

} // namespace

Announcements::Announcements(const Game& game, Clock clock)
    : game_(game), clock_(clock ? std::move(clock) : processClock()) {
    // The reference leads into the game's own state, so the lambda that captures it stays valid
    // after the constructor returns, as long as the game lives.
    const Board& board = game.state().board;
    connect(&game, &Game::roundStarted, this, [this](int round, int letters) {
        say(QStringLiteral("Runde %1 von %2, %3")
                .arg(round)
                .arg(Game::kRounds)
                .arg(letters == 1 ? QStringLiteral("1 Buchstabe")
                                  : QStringLiteral("%1 Buchstaben").arg(letters)));
    });
    connect(&game, &Game::letterPlaced, this,
            [this](int slot, int letter) { say(spokenSlot(slot, letter, QString())); });
    // The signal brings only the slot number, so what remains there is read from the board: a
    // letter bought for that slot is told again once the tile is gone.
    connect(&game, &Game::letterSentHome, this,
            [this, &board](int slot) { say(spokenSlotOf(board, slot)); });
    connect(&game, &Game::letterBought, this,
            [this](int slot, const QString& letter) { say(spokenSlot(slot, kNoLetter, letter)); });
    connect(&game, &Game::wordWrong, this,
            [this] { say(QStringLiteral("Das ist nicht das gesuchte Wort!")); });
    connect(&game, &Game::hintBought, this, [this](const QString& message) { say(message); });
    connect(&game, &Game::pointsAdded, this, [this](int score) { say(spokenScore(score)); });
    connect(&game, &Game::countdownTicked, this, [this](int seconds) {
        if (countdownTold(seconds))
            sayUnasked(QStringLiteral("Noch %1 Sekunden").arg(seconds));
    });
    connect(&game, &Game::timeUp, this, [this] { sayUnasked(QStringLiteral("Die Zeit ist um")); });
    connect(&game, &Game::gameOver, this, [this](int score, bool record) {
        say(QStringLiteral("Spielende: %1 Punkte").arg(score) +
            (record ? QStringLiteral(", neuer Rekord") : QString()));
    });
}

bool Announcements::tellRoundState() {
    const GameState& state = game_.state();
    if (state.phase != GameState::Phase::Playing || state.CurrentWord == 0)
        return false;
    // Goes through say, so an answer the player asked for is neither held back by the pace nor
    // counted by it.
    say(spokenRoundState(state));
    return true;
}

void Announcements::say(const QString& text) {
    emit spoken(text);
}

// A sentence the pace refuses is dropped, not kept for later, so an old countdown figure is never
// spoken late.
void Announcements::sayUnasked(const QString& text) {
    if (pace_.allow(clock_()))
        emit spoken(text);
}

QString spokenRoundState(const GameState& state) {
    const Board& board = state.board;
    const int letters = static_cast<int>(state.roundWord.size());
    QStringList atHome;
    QString carried;
    for (int c = 1; c <= letters; ++c) {
        const Board::Tile& tile = board.tile(c);
        // Carrying is tested first because a carried tile hanging free also has slot 0 and would
        // otherwise be listed among the letters at home. A tile put down in a slot matches neither
        // case and is told by the loop over the slots.
        if (board.carried(c))
            carried = spokenTile(tile.picture, TilePlace::Carried);
        else if (tile.slot == 0)
            atHome << (tile.picture == kNoLetter ? spokenTile(kNoLetter, TilePlace::Home)
                                                 : spokenLetter(tile.picture));
    }
    QStringList held;
    for (int j = 1; j <= letters; ++j)
        held << spokenSlotOf(board, j);
    // During play Round is one ahead of the round being played: a value of 4 is spoken as "Runde
    // 3".
    QStringList parts{QStringLiteral("Runde %1 von %2").arg(state.Round - 1).arg(Game::kRounds)};
    parts << (atHome.isEmpty()
                  ? QStringLiteral("Keine Buchstaben oben")
                  : QStringLiteral("Buchstaben oben: ") + atHome.join(QStringLiteral(", ")));
    // Without a carried tile the part is left out entirely, as an empty one would leave a stray ".
    // " in the joined sentence.
    if (!carried.isEmpty())
        parts << carried;
    parts << held.join(QStringLiteral(", ")) << spokenCountdown(state.RoundPoints)
          << spokenScore(state.Score);
    return parts.join(QStringLiteral(". "));
}
