// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Word check: spells the word from the slots and compares it with the round's word.
#include "Controls.h"
#include "Dialogs.h"
#include "LetterIndex.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"

namespace {

// What a slot holding the letter adds to the spelled word, given the word's character at
// the same place: an umlaut tile spells the umlaut in the word's own case, or nothing.
QByteArray spelledCharacter(int slotTag, char wordCharacter) {
    if (slotTag >= 0 && slotTag < kAlphabetLetters)
        return QByteArray(1, static_cast<char>('A' + slotTag));
    if (slotTag >= kLetterAe && slotTag < kLetterPictureCount &&
        UmlautOf(wordCharacter) == slotTag - kLetterAe)
        return QByteArray(1, wordCharacter);
    return {};
}

} // namespace

void TForm1::WortPruefen() {
    if (gameEnding_)
        return; // the tenth word was found; the game is being ended
    const QByteArray word = state_.WordTable[state_.CurrentWord].Word.bytes();
    const int n = static_cast<int>(word.size());
    // A slot whose tile has just been lifted keeps its letter until its release, but it
    // holds no tile: the row is not full while any slot waits for its release.
    for (int p = 1; p <= n; ++p)
        if (SlotPanels[p]->Tag == kNoLetter || Timer1[p]->Enabled())
            return;
    QByteArray spelled;
    for (int p = 1; p <= n; ++p)
        spelled += spelledCharacter(SlotPanels[p]->Tag, word[p - 1]);

    if (spelled != word) {
        TextBlinkTimer->setEnabled(false);
        state_.setStatusMessage(toWindows1252(QStringLiteral("Das ist nicht das gesuchte Wort!")));
        PlayCue(Cue::WrongWord);
        TextBlinkTimer->Tag = 0;
        TextBlinkTimer->setEnabled(true);
        return;
    }
    PlayCue(Cue::Solved);
    if (state_.Round > 10)
        gameEnding_ = true; // no tile moves while the points are announced and after
    ZeitTimer->setEnabled(false);
    TextBlinkTimer->setEnabled(false);
    // The praise shows in green while the player reads the points, then in the status
    // line's own maroon.
    const QColor statusColor = Panel3->FontColor;
    Panel3->FontColor = Qt::darkGreen;
    Panel3->setCaption(QStringLiteral("Sehr gut!!"));
    Panel3->update();
    dialogs_.inform(
        QStringLiteral("Du hast das Wort erraten\nDu erhältst %1 Punkte").arg(state_.RoundPoints));
    Panel3->FontColor = statusColor;
    Panel3->update();
    state_.Score += state_.RoundPoints;
    setScoreCaption();
    if (state_.Round > 10)
        Spielende();
    else
        NeuesWort();
}
