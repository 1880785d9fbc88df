// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Round setup: draws a word that was not played in this run and lays its letters out.
#include "Dialogs.h"
#include "LetterLayout.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"
#include "Windows1252.h"
#include "WordDraw.h"

void TForm1::NeuesWort() {
    if (!state_.WordTableUnsaved)
        ReadWordFile(state_.WordTable, state_.ExeDir);
    const int drawn = drawWord(state_.WordTable, state_.UsedWords, random_);
    if (drawn == 0) {
        abandonRound();
        return;
    }
    state_.CurrentWord = drawn;
    PlayCue(Cue::NewWord);

    const WordEntry& entry = state_.WordTable[state_.CurrentWord];
    state_.roundWord = upperCaseAsciiLetters(entry.Word.bytes());
    state_.hintForSale = !entry.Hint.isEmpty();
    state_.lettersForSale = true;

    // Any order but alphabetical counts as scrambled, as the settings window shows it.
    const QByteArray& word = state_.roundWord;
    state_.board.layOutRound(state_.GameSettings.LetterOrder == kLettersAlphabetical
                                 ? alphabeticalLayout(word)
                                 : scrambledLayout(word, random_));

    state_.statusLine = QStringLiteral("Runde %1 von 10").arg(state_.Round);
    ++state_.Round;
    state_.LetterPrice = 2;
    state_.RoundPoints = static_cast<std::int32_t>(word.size()) * 6;
    state_.countdownShown = true;
    draw();
    drawSolutionLabel();
    ZeitTimer->setEnabled(true);
}

// Without any word there is nothing to play: the player is told how to add words and the
// game goes back to the welcome screen.
void TForm1::abandonRound() {
    ZeitTimer->setEnabled(false);
    draw();
    dialogs_.inform(QStringLiteral("Die Wortliste enthält keine Wörter.\n"
                                   "Neue Wörter kannst Du unter „Einstellungen“ eintragen."));
    Intro();
    state_.scoreShown = false;
    state_.countdownShown = false;
    drawDisplays();
}
