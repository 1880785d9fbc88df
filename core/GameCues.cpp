// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameCues.h"

#include "Game.h"
#include "SoundPlayers.h"

// Ties the game's signals to cues once, at construction; after that the signals alone drive the
// sound. The connections hold the player by reference and end with this object or the game, so it
// must last until then.
GameCues::GameCues(const Game& game, CuePlayer& cues) {
    const auto play = [this, &game, &cues](auto signal, Cue cue) {
        connect(&game, signal, this, [&cues, cue] { cues.PlayCue(cue); });
    };
    play(&Game::roundStarted, Cue::NewWord);
    play(&Game::tilePickedUp, Cue::PickUp);
    play(&Game::tilePutDown, Cue::PutDown);
    play(&Game::tileSentHome, Cue::SendHome);
    play(&Game::wordWrong, Cue::WrongWord);
    play(&Game::wordSolved, Cue::Solved);
    play(&Game::keyRefused, Cue::KeyRefused);
    // Only a record sounds here; the points are ignored, and a game over without one stays silent.
    connect(&game, &Game::gameOver, this, [&cues](int, bool record) {
        if (record)
            cues.PlayCue(Cue::NewRecord);
    });
    connect(&game, &Game::statusLineBlinked, this, [&cues](bool shown) {
        if (shown)
            cues.PlayCue(Cue::StatusBlink);
    });
    connect(&game, &Game::arrowBlinked, this, [&cues](bool shown) {
        if (shown)
            cues.PlayCue(Cue::ArrowBlink);
    });
}
