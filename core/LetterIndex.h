#pragma once

// The number of a letter: 0 to 25 = "A" to "Z", 26 = "Ä", 27 = "Ö", 28 = "Ü". It picks the
// letter picture and is the tag of a tile and of a slot.
constexpr int kNoLetter = -1;
constexpr int kLetterPictureCount = 29;

// The LetterIndex of a character of an upper-cased word (Windows-1252), or kNoLetter.
constexpr int LetterIndex(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z')
        return u - 'A';
    switch (u) {
    case 0xC4:
    case 0xE4:
        return 26; // Ä ä
    case 0xD6:
    case 0xF6:
        return 27; // Ö ö
    case 0xDC:
    case 0xFC:
        return 28; // Ü ü
    default:
        return kNoLetter;
    }
}

// True for the characters a word can be solved with: "A"-"Z", "a"-"z" and the six umlauts.
constexpr bool isPlayableCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || LetterIndex(c) != kNoLetter;
}
