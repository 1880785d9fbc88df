// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's sound cues. Each numbered cue's value is the number its sound is stored under
// (assets/sounds/Sound<n>.wav), so the numbers must not change.
enum class Cue : int {
    PutDown = 1,      // a carried tile lands in an answer slot
    PickUp = 2,       // a tile is picked up
    Button = 3,       // "Menü", and a button that closes a window or saves
    WrongWord = 4,    // a filled row of slots is not the word
    SendHome = 5,     // a carried tile goes back home on a right-button release
    NewRecord = 6,    // a game ends with a score for the high-score table
    Solved = 7,       // the word is right
    NewWord = 8,      // a round is set up
    ArrowBlink = 9,   // the help arrow shows during its blink
    MenuItem = 10,    // a menu command is chosen, or a deletion asked for
    StatusBlink = 11, // the status message shows during its blink

    // A typed key that moves no tile: a short tick of its own (assets/sounds/KeyRefused.wav)
    // rather than a numbered cue, played beside a running cue instead of cutting it off.
    // 1000 is no cue number: every number but 1 to 11 and this one plays the default sound.
    KeyRefused = 1000
};

constexpr int kFirstCue = static_cast<int>(Cue::PutDown);
constexpr int kLastCue = static_cast<int>(Cue::StatusBlink);

// The number the cue's sound is stored under.
constexpr int cueNumber(Cue cue) {
    return static_cast<int>(cue);
}
