// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "SpeechPace.h"

class Game;

// What a player who does not see the board hears during a game without asking, made from
// the game's events: the round, a slot filled or emptied, a wrong row, bought help, the new
// score, the countdown's last seconds, the time running out and the game's end. Each
// sentence is short German and said once; the screen reader's side speaks it. What the
// countdown says unasked keeps SpeechPace's pace.
class Announcements : public QObject {
    Q_OBJECT

  public:
    // Milliseconds of a monotonic clock; the default is the process's own.
    using Clock = std::function<qint64()>;

    explicit Announcements(const Game& game, Clock clock = {});

    // The round's state at the player's request, in one sentence: the round, the letters at
    // home, each slot, the time and the score. Outside a round there is none, and false.
    bool tellRoundState();

  signals:
    void spoken(const QString& text);

  private:
    void say(const QString& text);
    void sayUnasked(const QString& text);

    const Game& game_;
    Clock clock_;
    SpeechPace pace_;
};

// The sentence of the state key, from the state of a round in play.
struct GameState;
QString spokenRoundState(const GameState& state);
