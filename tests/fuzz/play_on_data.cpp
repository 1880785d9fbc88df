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
class Session : public OtherWindows {
  public:
    explicit Session(const QString& source) : source_(source), random_(20251224) {
        for (const QString& name : kDataFiles)
            if (QFile::exists(source + QLatin1Char('/') + name))
                QFile::copy(source + QLatin1Char('/') + name, dir_.file(name));
        form1_ = std::make_unique<TForm1>(
            GameServices{cues_, music_, dialogs_, random_, dir_.path(), {}, this, [] {}});
        form1_->FormCreate();
        GameState& state = form1_->State();
        form2_ = std::make_unique<TForm2>(state, cues_, dialogs_, form1_.get(),
                                          [] { return QByteArray("24.12.2025"); });
        form3_ = std::make_unique<TForm3>(state, cues_, form1_.get());
        form4_ = std::make_unique<TForm4>(state, cues_, dialogs_, form1_.get());
    }

    ~Session() {
        form4_.reset();
        form3_.reset();
        form2_.reset();
        form1_.reset();
    }

    int run() {
        form1_->show();
        check(QTest::qWaitForWindowExposed(form1_.get()), "the main window shows");
        QTest::qWait(50);
        playGame();
        enterRecord();
        showHighScores();
        editWords();
        startAnotherRound();
        return failures_;
    }

    TForm2* newRecordDialog() override { return form2_.get(); }
    TForm3* highScoreWindow() override { return form3_.get(); }
    TForm4* settingsWindow() override { return form4_.get(); }

  private:
    GameState& state() { return form1_->State(); }

    void check(bool condition, const char* what) {
        if (condition)
            return;
        ++failures_;
        std::fprintf(stderr, "FAIL %s: %s\n", qPrintable(source_), what);
    }

    void click(QPoint at) {
        QTest::mouseMove(form1_->windowHandle(), at);
        QTest::mouseClick(form1_->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // The game's timers, ticked by hand so that every handler runs on this data.
    void tickTimers() {
        for (int i = 0; i < 3; ++i) {
            form1_->Verinnen();
            form1_->Blinkender_Text();
            form1_->Pfeil_blinken();
            form1_->IntroAnzeigen();
        }
        QTest::qWait(20);
    }

    // Up to ten rounds: buy help, carry a tile with the mouse, then put every letter in
    // its slot on the board and check the word. A word that holds a character without a tile
    // cannot be solved; the game is then given up, as a player would.
    void playGame() {
        form1_->NeuesSpiel1Click();
        for (int round = 1; round <= 10; ++round) {
            if (state().CurrentWord == 0 || !form1_->Spielabbrechen1->isVisible())
                return; // no word to play: the welcome screen is back
            if (form1_->Hinweisanzeigen1->isEnabled())
                form1_->Hinweisanzeigen1Click();
            if (form1_->Buchstabezeigen1->isEnabled())
                form1_->Buchstabezeigen1Click();
            tickTimers();

            const QByteArray word = state().roundWord;
            check(word.size() >= 1 && word.size() <= 10, "the round's word fits the board");
            click(form1_->TilePanels[1]->mapTo(form1_.get(), QPoint(20, 30)));
            click(form1_->SlotPanels[1]->geometry().center());
            form1_->Reset(Qt::RightButton);

            bool solvable = true;
            for (int p = 1; p <= word.size(); ++p)
                solvable = solvable && LetterIndex(word[p - 1]) != kNoLetter;
            spellWordOnBoard(state().board, word);
            if (!solvable) {
                form1_->Spielabbrechen1Click();
                check(!form1_->Spielabbrechen1->isVisible(), "an unsolvable game can be given up");
                return;
            }
            const int roundBefore = state().Round;
            form1_->WortPruefen();
            check(state().Round == roundBefore + 1 || !form1_->Spielabbrechen1->isVisible() ||
                      form1_->Wait->Enabled(),
                  "a solved word leads to the next round or to the game's end");
            if (form1_->Wait->Enabled()) {
                form1_->Wait->tick(); // the game end's second is over
                check(!form1_->Spielabbrechen1->isVisible(), "the welcome screen follows");
            }
        }
    }

    // The record path of the game's end, with a score that any table takes, and a name
    // with umlauts and more characters than the field holds.
    void enterRecord() {
        if (!form2_->isVisible()) {
            state().Score = std::numeric_limits<std::int32_t>::max();
            form1_->Spielende();
        }
        check(form2_->isVisible(), "the new-record dialog opens for a record");
        form2_->Edit1->setText(QStringLiteral("Ägidius Überall"));
        form2_->Button1Click();
        check(!form2_->isVisible(), "OK closes the new-record dialog");
        check(form1_->isEnabled(), "the main window is enabled after the record");
        check(dir_.read(QStringLiteral("Rekorde.dat")) == imageOf(state().ScoreTable),
              "Rekorde.dat holds the table in memory");
    }

    void showHighScores() {
        form1_->Bestenlisteanzeigen1Click();
        check(form3_->isVisible(), "the high-score window opens");
        QTest::qWait(20);
        form3_->Button1Click();
        check(form1_->isEnabled(), "the main window is enabled after the high scores");
    }

    // Saves a word; when the table is full, deletes the first listed word instead. Either
    // way WordData.dat is rewritten, then OK writes Settings.dat.
    void editWords() {
        const QByteArray before = dir_.read(QStringLiteral("WordData.dat"));
        form1_->Einstellungen1Click();
        check(form4_->isVisible(), "the settings window opens");
        form4_->Edit1->setText(QStringLiteral("Zyklop"));
        form4_->Edit2->setText(QStringLiteral("Riese mit einem Auge"));
        form4_->Button2Click();
        if (state().WordTable.find("Zyklop") == 0) {
            check(state().WordTable.firstEmptyEntry() == 0, "a word is refused only when full");
            check(dir_.read(QStringLiteral("WordData.dat")) == before,
                  "a refused word leaves WordData.dat alone");
            form4_->ListBox1->selectRow(0);
            form4_->Button1Click();
            check(state().WordTable.firstEmptyEntry() != 0, "a deletion frees an entry");
        }
        check(dir_.read(QStringLiteral("WordData.dat")) == imageOf(state().WordTable),
              "WordData.dat holds the table in memory");
        form4_->Button3Click();
        check(!form4_->isVisible(), "OK closes the settings window");
        check(form1_->isEnabled(), "the main window is enabled after the settings");
        check(dir_.read(QStringLiteral("Settings.dat")) == imageOf(state().GameSettings),
              "Settings.dat holds the options in memory");
    }

    void startAnotherRound() {
        form1_->NeuesSpiel1Click();
        const bool anyWord = !state().WordTable[1].isEmpty();
        check(!anyWord || (state().CurrentWord >= 1 && state().Round == 2),
              "a new game starts its first round");
        tickTimers();
        if (form1_->Spielabbrechen1->isVisible())
            form1_->Spielabbrechen1Click();
        check(form1_->isEnabled() && form1_->NeuesSpiel1->isVisible(),
              "the welcome screen is back and can start a game");
    }

    QString source_;
    TempExeDir dir_;
    RecordingCues cues_;
    RecordingMusic music_;
    ScriptedDialogs dialogs_;
    RandomSource random_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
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
