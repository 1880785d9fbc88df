// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

#include "Board.h"
#include "Controls.h"
#include "LetterIndex.h"
#include "SoundModule.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"
#include "VclTimer.h"
#include "WordListView.h"

QString soundModule() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../") +
           QLatin1String(kSoundModuleFile);
}

// Reads through the list's model, so the words come back in the order of its rows, and a list
// without rows gives an empty result.
QStringList listedWords(const TForm4& settings) {
    QStringList words;
    const QAbstractItemModel* model = settings.ListBox1->model();
    for (int row = 0; row < model->rowCount(); ++row)
        words << model->index(row, 0).data().toString();
    return words;
}

// The data files must lie in exeDir before FormCreate runs, because the main window reads the
// folder during its start-up.
GameFixture::GameFixture(const QVector<std::pair<QString, QString>>& words, QByteArray settings,
                         std::uint32_t seed)
    : random(seed) {
    if (!words.isEmpty()) {
        // The file is the table's raw memory image, the same layout the game reads and writes.
        const WordTable table = makeWordTable(words);
        exeDir.write(QStringLiteral("WordData.dat"),
                     QByteArray(reinterpret_cast<const char*>(&table), sizeof table));
    }
    // Tests for null, not for empty: a null array leaves Settings.dat out altogether, while an
    // empty one still gets written.
    if (!settings.isNull())
        exeDir.write(QStringLiteral("Settings.dat"), settings);
    form = std::make_unique<TForm1>(
        GameServices{cues, music, dialogs, random, exeDir.path(), {}, this, [this] {
                         // Looked up at the moment of quitting, so a test may set onQuit after
                         // construction. Calling an empty std::function would throw, hence the
                         // check.
                         if (onQuit)
                             onQuit();
                     }});
    form->FormCreate();
}

GameFixture::~GameFixture() {
    // These windows were built on the state and the pointer of the main window, so they go while
    // it still exists. Without withOtherWindows they are null and reset does nothing.
    form2.reset();
    form3.reset();
    form4.reset();
}

void GameFixture::withOtherWindows() {
    // The fixed date keeps the stored record the same on whatever day the suite runs.
    form2 = std::make_unique<TForm2>(state(), cues, dialogs, form.get(),
                                     [] { return QByteArray("24.12.2025"); });
    form3 = std::make_unique<TForm3>(state(), cues, form.get());
    form4 = std::make_unique<TForm4>(state(), cues, dialogs, form.get());
}

// Null until withOtherWindows has run; the next two getters behave alike.
TForm2* GameFixture::newRecordDialog() {
    return form2.get();
}
TForm3* GameFixture::highScoreWindow() {
    return form3.get();
}
TForm4* GameFixture::settingsWindow() {
    return form4.get();
}

void GameFixture::show() {
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void GameFixture::moveTo(QPoint at) {
    QTest::mouseMove(form->windowHandle(), at);
}

void GameFixture::click(QPoint at, Qt::MouseButton button) {
    QTest::mouseMove(form->windowHandle(), at);
    QTest::mouseClick(form->windowHandle(), button, Qt::NoModifier, at);
}

void GameFixture::release(QPoint at, Qt::MouseButton button) {
    // Sends a press first so that the release has its partner. Unlike click, it does not move the
    // pointer beforehand.
    QTest::mousePress(form->windowHandle(), button, Qt::NoModifier, at);
    QTest::mouseRelease(form->windowHandle(), button, Qt::NoModifier, at);
}

QPoint GameFixture::tileCentre(int column) const {
    // Maps from the tile itself, so the point follows the tile to wherever it lies now, at home or
    // in a slot.
    const TPanel* tile = form->TilePanels[column];
    return tile->mapTo(form.get(), Board::kTileGrip);
}

QPoint GameFixture::slotCentre(int column) const {
    return form->SlotPanels[column]->geometry().center();
}

QPoint GameFixture::homeCentre(int column) const {
    return form->HomePanels[column]->geometry().center();
}

void GameFixture::placeTile(int column, int slot) {
    // The first click picks the tile up and the last one puts it down, so no tile may be in hand
    // on entry.
    click(tileCentre(column));
    // Leave the home row over the bare window first, as a hand would, then onto the slot.
    moveTo(QPoint(slotCentre(slot).x(), 205));
    moveTo(slotCentre(slot));
    click(slotCentre(slot));
}

void GameFixture::gatherTiles() {
    const QPoint bareWindow(300, 208);
    // A tile still in hand goes home first, since each click in the loop is meant to lift a new
    // one.
    if (board().PickedTile() > 0)
        release(bareWindow, Qt::RightButton);
    for (int c = 1; c <= Board::kColumns; ++c) {
        // Slot 0 means the tile lies in no slot.
        if (board().tile(c).slot == 0)
            continue;
        click(tileCentre(c));
        moveTo(bareWindow);
        release(bareWindow, Qt::RightButton);
    }
    for (int j = 1; j <= Board::kColumns; ++j)
        if (board().slot(j).releasePending)
            form->Timer1[j]->tick();
}

void GameFixture::solveWord() {
    // A copy, because placing the last tile can finish the round and replace roundWord.
    const QByteArray word = state().roundWord;
    for (int p = 1; p <= word.size(); ++p) {
        // Searches only tiles still at home, so repeated letters get different tiles: in "ANNA"
        // position 1 takes one A, and position 4 finds the other.
        const int column = board().homeTileWithLetter(LetterIndex(word[p - 1]));
        QVERIFY2(column > 0, "no tile at home shows the letter");
        placeTile(column, p);
    }
}

void solveWordOnBoard(TForm1& form) {
    spellWordOnBoard(form.sharedState().board, form.sharedState().roundWord);
    form.WortPruefen();
}

// The leading :: reaches the free function; the plain name would find this method, which takes no
// argument.
void GameFixture::solveWordOnBoard() {
    ::solveWordOnBoard(*form);
}

FolderGame::FolderGame(const QString& folder, std::uint32_t seed,
                       const std::function<void(GameState&)>& prepare)
    : random(seed) {
    form1 = std::make_unique<TForm1>(
        GameServices{cues, music, dialogs, random, folder, {}, this, [] {}});
    form1->FormCreate();
    // Changes made here are in the state before the other three windows are built on it.
    if (prepare)
        prepare(state());
    form2 = std::make_unique<TForm2>(state(), cues, dialogs, form1.get(),
                                     [] { return QByteArray("24.12.2025"); });
    form3 = std::make_unique<TForm3>(state(), cues, form1.get());
    form4 = std::make_unique<TForm4>(state(), cues, dialogs, form1.get());
}

// Defined here because the header only declares TForm2 to TForm4, and unique_ptr needs the
// complete types to delete them.
FolderGame::~FolderGame() = default;

TForm2* FolderGame::newRecordDialog() {
    return form2.get();
}
TForm3* FolderGame::highScoreWindow() {
    return form3.get();
}
TForm4* FolderGame::settingsWindow() {
    return form4.get();
}

RoundOne::RoundOne(const QString& word, const QString& hint, QByteArray settings,
                   std::uint32_t seed, bool shown)
    : game({{word, hint}}, std::move(settings), seed) {
    if (shown)
        game.show();
    game.f().NeuesSpiel1Click();
    // Cleared last, so a test sees only the cues of its own steps.
    game.cues.played.clear();
}
