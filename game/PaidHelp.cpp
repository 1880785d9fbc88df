// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Paid help: the word's hint for 20 points, single letters for 2, 4, 8 ... points.
#include <QAction>

#include "BoardGeometry.h"
#include "Controls.h"
#include "Dialogs.h"
#include "RandomSource.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"

namespace {

constexpr char kHintPrefix[] = "Hinweis: ";
// The hint message is cut to the prefix and a hint of the longest length a word file
// holds, so a well-formed hint is never cut.
constexpr int kHintMessageLength = 39;
static_assert(kHintMessageLength == sizeof kHintPrefix - 1 + sizeof(WordEntry::Hint.chars),
              "the prefix and the longest hint");

} // namespace

void TForm1::Hinweisanzeigen1Click() {
    if (gameEnding_)
        return; // a finished game's score stays as it ended
    PlayCue(Cue::MenuItem);
    if (!dialogs_.ask(QStringLiteral(
            "Möchtest Du Dir wirklich den Hinweis anzeigen lassen?\nPreis: 20 Punkte!")))
        return;
    state_.Score -= 20;
    setScoreCaption();
    state_.setStatusMessage(
        (QByteArray(kHintPrefix) + state_.WordTable[state_.CurrentWord].Hint.bytes())
            .left(kHintMessageLength));
    TextBlinkTimer->Tag = 0;
    TextBlinkTimer->setEnabled(true);
    Hinweisanzeigen1->setEnabled(false);
}

void TForm1::Buchstabezeigen1Click() {
    if (gameEnding_)
        return;
    PlayCue(Cue::MenuItem);
    if (!dialogs_.ask(
            QStringLiteral(
                "Möchtest Du Dir wirklich einen Buchstaben anzeigen lassen?\nPreis: %1 Punkte!")
                .arg(state_.LetterPrice)))
        return;
    const QByteArray word = state_.WordTable[state_.CurrentWord].Word.bytes();
    const int n = static_cast<int>(word.size());
    int bought = 0; // letters bought before this one in this round
    while ((2 << bought) < state_.LetterPrice && bought < 31)
        ++bought;
    if (bought + 1 >= n)
        Buchstabezeigen1->setEnabled(false); // the last letter the word allows
    if (bought >= n)
        return; // every letter is shown already; nothing more to sell

    // Only "random places" draws; in-order is also what a first start without options
    // shows in the settings window, so every other value reveals in order.
    int p;
    if (state_.GameSettings.HelpMode == kHelpAtRandomPlaces) {
        do
            p = random_.between(1, n);
        while (!SlotPanels[p]->Caption().isEmpty());
    } else {
        p = bought + 1;
    }
    SlotPanels[p]->setCaption(fromWindows1252(upperCaseAsciiLetters(word.mid(p - 1, 1))));
    state_.Score -= state_.LetterPrice;
    setScoreCaption();
    state_.LetterPrice *= 2;
    HinweisPfeil->move(Board::ArrowLeft(SlotPanels[p]->x()), HinweisPfeil->y());
    HinweisPfeil->hide();
    BlinkTimer->Tag = 0;
    BlinkTimer->setEnabled(true);
}

void TForm1::Pfeil_blinken() {
    if (++BlinkTimer->Tag == 6) {
        BlinkTimer->setEnabled(false);
        HinweisPfeil->hide();
        return;
    }
    if (!HinweisPfeil->isHidden()) {
        HinweisPfeil->hide();
    } else {
        HinweisPfeil->show();
        PlayCue(Cue::ArrowBlink);
    }
}
