// Round setup: draws a word that was not played in this run and lays its letters out.
#include <QAction>

#include "Controls.h"
#include "Dialogs.h"
#include "LetterIndex.h"
#include "LetterLayout.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"
#include "WordDraw.h"

void TForm1::NeuesWort() {
    ReadWordFile(state_.WordTable, state_.ExeDir);
    const int drawn = drawWord(state_.WordTable, state_.UsedWords, random_);
    if (drawn == 0) {
        abandonRound();
        return;
    }
    state_.CurrentWord = drawn;
    PlayCue(Cue::NewWord);

    WordEntry& entry = state_.WordTable[state_.CurrentWord];
    const int shift = (10 - entry.Word.size()) * 25;
    for (int c = 1; c <= 10; ++c) {
        HomePanels[c]->hide();
        SlotPanels[c]->hide();
        TilePanels[c]->hide();
        HomePanels[c]->move(29 + shift + 50 * (c - 1), 120);
        SlotPanels[c]->move(29 + shift + 50 * (c - 1), 230);
        moveTile(c, this, 30 + shift + 50 * (c - 1), 121);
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
    const QVector<int> layout = state_.GameSettings.LetterOrder == 1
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
