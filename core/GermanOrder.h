// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// Alphabetical order of Windows-1252 text as a German reader expects it: small and capital
// letters sort together, each umlaut right after its base vowel ("A", "Ä", "B", ...), and
// characters that are no letters after "Z".
int germanSortKey(char c);
// True when a sorts before b; texts equal but for case sort by their bytes, so the order
// is total and the same on every run.
bool germanLess(const QByteArray& a, const QByteArray& b);
