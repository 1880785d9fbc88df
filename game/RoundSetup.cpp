// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Round setup: draws a word that was not played in this run and lays its letters out.
#include <QAction>

#include "BoardGeometry.h"
#include "Controls.h"
#include "Dialogs.h"
#include "LetterIndex.h"
#include "LetterLayout.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"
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

    WordEntry& entry = state_.WordTable[state_.CurrentWord];
    const int shift = Board::ShiftFor(entry.Word.size());
    for (int c = 1; c <= Board::kColumns; ++c) {
        HomePanels[c]->hide();
        SlotPanels[c]->hide();
        TilePanels[c]->hide();
        placeColumn(c, shift);
        TilePanels[c]->Tag = kNoLetter;
        SlotPanels[c]->Tag = kNoLetter;
        SlotPanels[c]->setCaption(QString());
    }
    Label3->move(SlotPanels[1]->x(), Label3->y());

    entry.Word.assign(upperCaseAsciiLetters(entry.Word.bytes()));
    Hinweisanzeigen1->setEnabled(!entry.Hint.isEmpty());
    Buchstabezeigen1->setEnabled(true);

    // Any order but alphabetical counts as scrambled, as the settings window shows it.
    const QByteArray word = entry.Word.bytes();
    const QVector<int> layout = state_.GameSettings.LetterOrder == kLettersAlphabetical
                                    ? alphabeticalLayout(word)
                                    : scrambledLayout(word, random_);
    for (int c = 1; c <= layout.size(); ++c) {
        HomePanels[c]->show();
        SlotPanels[c]->show();
        TilePanels[c]->show();
        giveLetter(c, layout[c - 1]);
    }

    Panel3->setCaption(QStringLiteral("Runde %1 von 10").arg(state_.Round));
    ++state_.Round;
    state_.LetterPrice = 2;
    state_.RoundPoints = static_cast<std::int32_t>(word.size()) * 6;
    Panel2->setCaption(QString::number(state_.RoundPoints));
    ZeitTimer->setEnabled(true);
}

// Without any word there is nothing to play: the player is told how to add words and the
// game goes back to the welcome screen.
void TForm1::abandonRound() {
    ZeitTimer->setEnabled(false);
    dialogs_.inform(QStringLiteral("Die Wortliste enthält keine Wörter.\n"
                                   "Neue Wörter kannst Du unter „Einstellungen“ eintragen."));
    Intro();
    Panel1->setCaption(QString());
    Panel2->setCaption(QString());
}
