// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The number of a letter: 0 to 25 = "A" to "Z", 26 = "Ä", 27 = "Ö", 28 = "Ü". It picks the
// letter picture and is the tag of a tile and of a slot.
constexpr int kNoLetter = -1;
constexpr int kAlphabetLetters = 26;        // "A" to "Z"
constexpr int kLetterAe = kAlphabetLetters; // the first umlaut
constexpr int kLetterOe = kLetterAe + 1;
constexpr int kLetterUe = kLetterAe + 2; // the last letter
constexpr int kLetterPictureCount = kLetterUe + 1;

// The umlauts in Windows-1252, in the order of their letter numbers: Ä, Ö, Ü.
struct Umlaut {
    char capital;
    char small;
    char vowel; // the capital it is the umlaut of
};
constexpr Umlaut kUmlauts[] = {{'\xC4', '\xE4', 'A'}, {'\xD6', '\xF6', 'O'}, {'\xDC', '\xFC', 'U'}};
constexpr int kUmlautCount = static_cast<int>(sizeof kUmlauts / sizeof kUmlauts[0]);
static_assert(kLetterAe + kUmlautCount == kLetterPictureCount, "every umlaut has a picture");

// Which of kUmlauts the character is, in either case, or -1.
constexpr int umlautOf(char c) {
    for (int u = 0; u < kUmlautCount; ++u)
        if (c == kUmlauts[u].capital || c == kUmlauts[u].small)
            return u;
    return -1;
}

// The LetterIndex of a character of an upper-cased word (Windows-1252), or kNoLetter.
constexpr int LetterIndex(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z')
        return u - 'A';
    const int umlaut = umlautOf(c);
    return umlaut >= 0 ? kLetterAe + umlaut : kNoLetter;
}

// The capital that a LetterIndex shows (Windows-1252), or '\0' for kNoLetter.
constexpr char LetterCharacter(int letterIndex) {
    if (letterIndex >= 0 && letterIndex < kAlphabetLetters)
        return static_cast<char>('A' + letterIndex);
    if (letterIndex >= kLetterAe && letterIndex <= kLetterUe)
        return kUmlauts[letterIndex - kLetterAe].capital;
    return '\0';
}

// True for the characters a word can be solved with: "A"-"Z", "a"-"z" and the six umlauts.
constexpr bool isPlayableCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || LetterIndex(c) != kNoLetter;
}
