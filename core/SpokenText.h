// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What a screen reader says of the board and the round, in German. The texts stand beside
// what a sighted player sees and never show on screen.

// A letter as it is written: "A", "Ä"; empty for no letter.
QString spokenLetter(int letterIndex);

// Where a tile is, as a screen reader tells it.
enum class TilePlace { Home, Carried, InSlot };

// "Buchstabe A" for a tile at home; a carried tile and one in a slot say so. slot counts from
// 1 at the left of the word.
QString spokenTile(int letterIndex, TilePlace place, int slot = 0);

// "Feld 2: U" with a tile in it, "Feld 3: leer" without; a bought letter that no tile covers
// is told as such. revealed is the bought letter as the slot shows it, or empty.
QString spokenSlot(int slot, int tileLetterIndex, const QString& revealed);

// The countdown and the score with their labels: "Zeit: 17", "Punkte: 24".
QString spokenCountdown(int seconds);
QString spokenScore(int points);

// The countdown is told at each tenth second and in the last five, not every second.
bool countdownAnnounced(int seconds);
