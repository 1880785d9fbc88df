// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GermanOrder.h"

#include <algorithm>

#include "LetterIndex.h"

namespace {

constexpr char kSharpS = '\xDF';
// Characters that are no letters sort after every letter, by their code.
constexpr int kAfterLetters = 64;
static_assert(kAfterLetters >= 2 * kAlphabetLetters, "above every letter key");

} // namespace

int germanSortKey(char c) {
    const auto u = static_cast<unsigned char>(c);
    auto letterKey = [](int base, int umlaut) { return (base - 'A') * 2 + umlaut; };
    if (u >= 'A' && u <= 'Z')
        return letterKey(u, 0);
    if (u >= 'a' && u <= 'z')
        return letterKey(u - 'a' + 'A', 0);
    if (const int umlaut = umlautOf(c); umlaut >= 0)
        return letterKey(kUmlauts[umlaut].vowel, 1);
    if (c == kSharpS)
        return letterKey('S', 1); // ß right after s
    return kAfterLetters + u;     // by code
}

bool germanLess(const QByteArray& a, const QByteArray& b) {
    const auto n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int ka = germanSortKey(a[i]);
        const int kb = germanSortKey(b[i]);
        if (ka != kb)
            return ka < kb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}
