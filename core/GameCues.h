// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class CuePlayer;
class Game;

// The sound of the game's events, made from the same signals the board view draws and the
// announcements speak: a round laid out, a tile picked up, put down or sent home, a word
// wrong or solved, a record, the blinks' bright steps and a refused key. The cues of the
// window's own commands (the button, the menu's items) are the window's.
class GameCues : public QObject {
    Q_OBJECT

  public:
    GameCues(const Game& game, CuePlayer& cues);
};
