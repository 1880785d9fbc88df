// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens the real windows on data folders that hold foreign or damaged files (the inputs the
// fuzzers found, and hand-made worst cases), plays as a player would and saves, checking
// after every step that the game goes on and that what is saved is what memory holds.
//
// Usage: play_on_data <folder>...   Each folder may hold WordData.dat, Settings.dat and
// Rekorde.dat; they are copied to a fresh data folder first, so the originals stay as they are.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <limits>
#include <memory>

#include "Controls.h"
#include "Fixtures.h"
#include "GameFixture.h"
#include "LetterIndex.h"
#include "RandomSource.h"
#include "TForm1.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"
#include "VclTimer.h"
#include "WordListView.h"

namespace {

const QStringList kDataFiles = {QStringLiteral("WordData.dat"), QStringLiteral("Settings.dat"),
                                QStringLiteral("Rekorde.dat")};

template <typename T> QByteArray imageOf(const T& value) {
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// One run of the program on one data folder, with recording sound, message boxes that
// answer "Ja", and a fixed seed so that a failure can be replayed.
class Session {
  public:
    explicit Session(const QString& source) : source_(source) {
        for (const QString& name : kDataFiles)
            if (QFile::exists(source + QLatin1Char('/') + name))
                QFile::copy(source + QLatin1Char('/') + name, dir_.file(name));
        game_ = std::make_unique<FolderGame>(dir_.path(), 20251224);
    }

    int run() {
        game_->form1->show();
        check(QTest::qWaitForWindowExposed(game_->form1.get()), "the main window shows");
        QTest::qWait(50);
        playGame();
        enterRecord();
        showHighScores();
        editWords();
        startAnotherRound();
        return failures_;
    }

  private:
    GameState& state() { return game_->form1->sharedState(); }

    void check(bool condition, const char* what) {
        if (condition)
            return;
        ++failures_;
        std::fprintf(stderr, "FAIL %s: %s\n", qPrintable(source_), what);
    }

    void click(QPoint at) {
        QTest::mouseMove(game_->form1->windowHandle(), at);
        QTest::mouseClick(game_->form1->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // The game's timers, ticked by hand so that every handler runs on this data.
    void tickTimers() {
        for (int i = 0; i < 3; ++i) {
            game_->form1->Verinnen();
            game_->form1->Blinkender_Text();
            game_->form1->Pfeil_blinken();
            game_->form1->IntroAnzeigen();
        }
        QTest::qWait(20);
    }

    // Up to ten rounds: buy help, carry a tile with the mouse, then put every letter in
    // its slot on the board and check the word.
    void playGame() {
        game_->form1->NeuesSpiel1Click();
        for (int round = 1; round <= 10; ++round) {
            if (state().CurrentWord == 0 || !game_->form1->Spielabbrechen1->isVisible())
                return; // no word to play: the welcome screen is back
            if (game_->form1->Hinweisanzeigen1->isEnabled())
                game_->form1->Hinweisanzeigen1Click();
            if (game_->form1->Buchstabezeigen1->isEnabled())
                game_->form1->Buchstabezeigen1Click();
            tickTimers();

            click(game_->form1->TilePanels[1]->mapTo(game_->form1.get(), QPoint(20, 30)));
            click(game_->form1->SlotPanels[1]->geometry().center());
            game_->form1->Reset(Qt::RightButton);
            // The tile carried into the first slot, or the letter bought, may have finished
            // a one-letter word, and the next round's word lies on the board by now.
            if (game_->form1->Wait->Enabled()) {
                game_->form1->Wait->tick();
                check(!game_->form1->Spielabbrechen1->isVisible(), "the welcome screen follows");
            }
            if (!game_->form1->Spielabbrechen1->isVisible())
                return;
            const QByteArray word = state().roundWord;
            check(word.size() >= 1 && word.size() <= 10, "the round's word fits the board");

            bool solvable = true;
            for (int p = 1; p <= word.size(); ++p)
                solvable = solvable && LetterIndex(word[p - 1]) != kNoLetter;
            check(solvable, "every word dealt can be laid with its tiles");
            spellWordOnBoard(state().board, word);
            const int roundBefore = state().Round;
            game_->form1->WortPruefen();
            check(state().Round == roundBefore + 1 || !game_->form1->Spielabbrechen1->isVisible() ||
                      game_->form1->Wait->Enabled(),
                  "a solved word leads to the next round or to the game's end");
            if (game_->form1->Wait->Enabled()) {
                game_->form1->Wait->tick(); // the game end's second is over
                check(!game_->form1->Spielabbrechen1->isVisible(), "the welcome screen follows");
            }
        }
    }

    // The record path of the game's end, with a score that any table takes, and a name
    // with umlauts and more characters than the field holds.
    void enterRecord() {
        if (!game_->form2->isVisible()) {
            state().Score = std::numeric_limits<std::int32_t>::max();
            game_->form1->Spielende();
        }
        check(game_->form2->isVisible(), "the new-record dialog opens for a record");
        game_->form2->Edit1->setText(QStringLiteral("Ägidius Überall"));
        game_->form2->Button1Click();
        check(!game_->form2->isVisible(), "OK closes the new-record dialog");
        check(game_->form1->isEnabled(), "the main window is enabled after the record");
        check(dir_.read(QStringLiteral("Rekorde.dat")) == imageOf(state().ScoreTable),
              "Rekorde.dat holds the table in memory");
    }

    void showHighScores() {
        game_->form1->Bestenlisteanzeigen1Click();
        check(game_->form3->isVisible(), "the high-score window opens");
        QTest::qWait(20);
        game_->form3->Button1Click();
        check(game_->form1->isEnabled(), "the main window is enabled after the high scores");
    }

    // Saves a word; when the table is full, deletes the first listed word instead. Either
    // way WordData.dat is rewritten, then OK writes Settings.dat.
    void editWords() {
        const QByteArray before = dir_.read(QStringLiteral("WordData.dat"));
        game_->form1->Einstellungen1Click();
        check(game_->form4->isVisible(), "the settings window opens");
        game_->form4->Edit1->setText(QStringLiteral("Zyklop"));
        game_->form4->Edit2->setText(QStringLiteral("Riese mit einem Auge"));
        game_->form4->Button2Click();
        if (state().WordTable.find("Zyklop") == 0) {
            check(state().WordTable.firstEmptyEntry() == 0, "a word is refused only when full");
            check(dir_.read(QStringLiteral("WordData.dat")) == before,
                  "a refused word leaves WordData.dat alone");
            game_->form4->ListBox1->selectRow(0);
            game_->form4->Button1Click();
            check(state().WordTable.firstEmptyEntry() != 0, "a deletion frees an entry");
        }
        check(dir_.read(QStringLiteral("WordData.dat")) == imageOf(state().WordTable),
              "WordData.dat holds the table in memory");
        game_->form4->Button3Click();
        check(!game_->form4->isVisible(), "OK closes the settings window");
        check(game_->form1->isEnabled(), "the main window is enabled after the settings");
        check(dir_.read(QStringLiteral("Settings.dat")) == imageOf(state().GameSettings),
              "Settings.dat holds the options in memory");
    }

    void startAnotherRound() {
        game_->form1->NeuesSpiel1Click();
        const bool anyWord = !state().WordTable[1].isEmpty();
        check(!anyWord || (state().CurrentWord >= 1 && state().Round == 2),
              "a new game starts its first round");
        tickTimers();
        if (game_->form1->Spielabbrechen1->isVisible())
            game_->form1->Spielabbrechen1Click();
        check(game_->form1->isEnabled() && game_->form1->NeuesSpiel1->isVisible(),
              "the welcome screen is back and can start a game");
    }

    QString source_;
    TempExeDir dir_;
    std::unique_ptr<FolderGame> game_;
    int failures_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList folders = application.arguments().mid(1);
    if (folders.isEmpty()) {
        std::fprintf(stderr, "usage: play_on_data <data folder>...\n");
        return 2;
    }
    int failures = 0;
    for (const QString& folder : folders) {
        if (!QDir(folder).exists()) {
            std::fprintf(stderr, "FAIL %s: no such folder\n", qPrintable(folder));
            ++failures;
            continue;
        }
        const int found = Session(folder).run();
        std::printf("%s %s\n", found == 0 ? "played" : "FAILED", qPrintable(folder));
        failures += found;
    }
    std::printf("%lld data folders played, %d checks failed\n",
                static_cast<long long>(folders.size()), failures);
    return failures == 0 ? 0 : 1;
}
