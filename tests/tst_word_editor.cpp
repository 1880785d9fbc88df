// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The word editor as the player uses it: searching by typing, choosing words from the list,
// saving and deleting, with the bytes that reach WordData.dat after each change.

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "Controls.h"
#include "Fixtures.h"
#include "GameFixture.h"
#include "GameState.h"
#include "TForm4.h"
#include "Windows1252.h"
#include "WordList.h"
#include "WordListView.h"

namespace {

// Compared as a whole, line break included. It is expected only when a new word of fewer than five
// letters is saved.
const QString kAdvice =
    QStringLiteral("Das Wort sollte möglichst\naus mindestens 5 Buchstaben bestehen");
// The colours of the word field: black while the list has a match for what was typed, blue while
// it has none.
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);

// The word table holds one byte per character. Comparing with UTF-8 would fail on each umlaut,
// because "Ö" takes two bytes there.
QByteArray cp(const QString& text) {
    return toWindows1252(text);
}

// Types text key by key. QTest::keyClicks only knows ASCII; an umlaut goes as the key that
// a German keyboard has for it, which Qt numbers like the capital letter.
void typeInto(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        // From 0x80 on, toLatin1 and keyClick no longer serve, so such characters take the path
        // below.
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, c.toLatin1());
            continue;
        }
        // For "ä" (U+00E4) the key is the code of "Ä" (U+00C4). "ß" has no single capital in
        // QChar::toUpper and stays U+00DF, which is also its key number.
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        // The field inserts the text handed over with the event, not the key, so "ä" arrives small
        // although its key is numbered like "Ä".
        QTest::sendKeyEvent(QTest::Press, field, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, key, QString(c), Qt::NoModifier);
    }
}

// "Word=Hint" pairs, in entry order. An entry written "=Hint" or "" has an empty word, so
// a fixture can hold gaps.
std::unique_ptr<WordTable> tableOf(const QStringList& entries) {
    // The table takes 840000 bytes (20000 entries of 42), so it is kept on the heap. make_unique
    // zeroes it or runs its constructor, and the entries not filled here stay empty. Entries count
    // from 1.
    auto table = std::make_unique<WordTable>();
    int k = 1;
    for (const QString& entry : entries) {
        // Only the first "=" separates word and hint; a later one would belong to the hint. An
        // entry without "=" gets an empty hint.
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        (*table)[k].Word.setText(eq < 0 ? entry : entry.left(eq));
        (*table)[k].Hint.setText(eq < 0 ? QString() : entry.mid(eq + 1));
        ++k;
    }
    return table;
}

// Takes the table's memory as the content of the file, which holds only while WordTable has the
// file's layout without padding. The bytes are copied, so an image taken before a change keeps the
// old state.
QByteArray imageOf(const WordTable& table) {
    return QByteArray(reinterpret_cast<const char*>(&table), sizeof table);
}

// Writes a word and a hint into a file image the way the format describes a save: the
// length byte and the characters, nothing behind them.
void patchEntry(QByteArray& image, int entry, const QByteArray& word, const QByteArray& hint) {
    // An entry has 42 bytes: the word's length at 0, up to 10 characters from 1, the hint's length
    // at 11 and up to 30 characters from 12. Entry 3 therefore begins at byte 84, with its hint's
    // length at byte 95. Longer texts would run into the next field.
    const int at = (entry - 1) * 42;
    image[at] = static_cast<char>(word.size());
    // As many bytes are replaced as are put in, so the image keeps its size and the end of a
    // longer old word stays behind the new one.
    image.replace(at + 1, word.size(), word);
    image[at + 11] = static_cast<char>(hint.size());
    image.replace(at + 12, hint.size(), hint);
}

// One open settings window on a word file in a fresh data folder.
struct Editor {
    // The form works on the state, cues, dialogs and main window declared before it. Members are
    // destroyed in reverse order, so the form goes first, before the things it uses and before its
    // parent could delete it. Keep it last.
    TempExeDir dir;
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    RecordingCues cues;
    ScriptedDialogs dialogs;
    QWidget mainWindow;
    std::unique_ptr<TForm4> form;

    // The table reaches the form only through the file. Folder and file therefore have to be in
    // place before openWindow, which reads them.
    explicit Editor(const WordTable& table) {
        state->ExeDir = dir.path();
        dir.write(QStringLiteral("WordData.dat"), imageOf(table));
        form = std::make_unique<TForm4>(*state, cues, dialogs, &mainWindow);
        form->openWindow();
    }

    // Reads the disk afresh at each call, so it shows what was really written and not what the
    // form has in memory.
    QByteArray file() const { return dir.read(QStringLiteral("WordData.dat")); }
    // With the file gone, a later check for its existence shows whether anything was written at
    // all, even if the bytes would have been the same.
    void removeFile() const { QFile::remove(dir.file(QStringLiteral("WordData.dat"))); }

    QStringList listed() const { return listedWords(*form); }
    int selectedRow() const { return form->ListBox1->selectedRow(); }
    QString label1() const { return form->Label1->Caption(); }
    QString label3() const { return form->Label3->Caption(); }
    // The form marks a new word by the text colour in the field's palette, so that is where it is
    // read.
    QColor wordColour() const { return form->Edit1->palette().color(QPalette::Text); }

    // These keys are added to what the word field already holds, whereas typeHint replaces the old
    // hint.
    void type(const QString& keys) const { typeInto(form->Edit1, keys); }
    void typeHint(const QString& text) const {
        form->Edit2->clear();
        typeInto(form->Edit2, text);
    }
    // Rows count from 0 in the sorted list, not in entry order. The click goes to the viewport,
    // because that is the widget of a list view that receives the mouse and whose coordinates
    // visualRect uses. The row has to be in view to be hit.
    void clickRow(int row) const {
        QListView* list = form->ListBox1;
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Button2 saves and Button1 deletes. Real clicks also cover the connection from the button to
    // its handler.
    void save() const { QTest::mouseClick(form->Button2, Qt::LeftButton); }
    void remove() const { QTest::mouseClick(form->Button1, Qt::LeftButton); }
    // The word as the player would get it in, for words that begin with a small letter:
    // a single typed letter is upper-cased, so type a stand-in first and delete it.
    void typeSmallFirstLetter(const QString& word) const {
        // For "haus" the field first holds "Xhaus"; Home puts the cursor in front of the X, and
        // Delete leaves "haus".
        type(QStringLiteral("X") + word);
        QTest::keyClick(form->Edit1, Qt::Key_Home);
        QTest::keyClick(form->Edit1, Qt::Key_Delete);
    }
};

// The number is that of the words, not of the entries in use: an entry with an empty word is not
// counted.
QString countLabel(int n) {
    return QStringLiteral("Wortliste (%1 Einträge)").arg(n);
}

// A full table of 20000 different words: W00001 to W20000.
std::unique_ptr<WordTable> fullTable() {
    // The numbers are padded to five digits so that no word is the beginning of another. Typing
    // "W00003" leaves exactly one match, while an unpadded "W3" would also find "W30".
    auto table = std::make_unique<WordTable>();
    for (int k = 1; k <= kWordCount; ++k) {
        (*table)[k].Word.assign("W" + QByteArray::number(k).rightJustified(5, '0'));
        (*table)[k].Hint.assign("Nummer " + QByteArray::number(k));
    }
    return table;
}

} // namespace

// The first two tests call the sorting and searching functions directly. The others open an Editor
// on a prepared table, act through its fields, list and buttons, and compare up to three places
// that have to agree: what the window shows, the table in memory and the bytes in WordData.dat.
// Functions ending in _data supply the rows for the test of the same name.
class WordEditorTest : public QObject {
    Q_OBJECT

  private slots:
    void listSortsGermanStyle();
    void sortedWordsFollowTableChanges();
    void typingSearches_data();
    void typingSearches();
    void choosingAWordShowsTheFirstEntry_data();
    void choosingAWordShowsTheFirstEntry();
    void keyboardChoiceRunsTheChoice();
    void saving_data();
    void saving();
    void savingWritesOnlyLengthAndCharacters();
    // Inside the class this name hides the helper that builds the table, so the helper has to be
    // called as ::fullTable().
    void fullTable();
    void wordWithoutTilesIsRefused_data();
    void wordWithoutTilesIsRefused();
    void hintOfAListedWordWithoutTilesCanChange();
    void deleting_data();
    void deleting();
    void deletingMovesOnlyLengthAndCharacters();
    void deletingEntry20000();
    void answeringNoChangesNothing();
    void deletingWithoutSelectionDoesNothing();
    void failedWriteIsTold_data();
    void failedWriteIsTold();
    void failedWriteLastsUntilTheProgramEnds_data();
    void failedWriteLastsUntilTheProgramEnds();
    void longTextsShowFromTheirStart_data();
    void longTextsShowFromTheirStart();
};

void WordEditorTest::listSortsGermanStyle() {
    // Case does not matter, so "apfel" stands between "Affe" and "Äpfel". An umlaut comes after
    // its plain vowel: "Übel" follows "Ufer", although b comes before f.
    auto table = tableOf({"Zebra", "Übel", "apfel", "Öl", "Äpfel", "Ufer", "Affe", "Ober", "b"});
    QCOMPARE(wordsWithPrefix(*table, QByteArray()),
             (QList<QByteArray>{cp("Affe"), cp("apfel"), cp("Äpfel"), cp("b"), cp("Ober"), cp("Öl"),
                                cp("Ufer"), cp("Übel"), cp("Zebra")}));
}

void WordEditorTest::sortedWordsFollowTableChanges() {
    auto table = tableOf({"Haus", "Hund", "Ei"});
    SortedWords sorted;
    // The first query gives the object a chance to keep a sorted order. The table is then changed
    // without telling it.
    QCOMPARE(sorted.withPrefix(*table, "H"), (QList<QByteArray>{"Haus", "Hund"}));
    (*table)[3].Word.assign("Hase");
    (*table)[4].Word.assign("Igel");
    // Entry 3 turned from "Ei" into "Hase" and entry 4 is new. The reused object has to give the
    // same answer as a search that starts from nothing.
    QCOMPARE(sorted.withPrefix(*table, "H"), wordsWithPrefix(*table, "H"));
    QCOMPARE(sorted.withPrefix(*table, QByteArray()), wordsWithPrefix(*table, QByteArray()));
}

void WordEditorTest::typingSearches_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("hint");

    // "Haus" and "haus" are two words here, which lets the rows tell a search by case from one
    // that ignores it.
    const QStringList words{"Haus=Gebäude", "haus=klein", "Hase=Tier", "Hund=bellt", "Ei=Huhn"};
    // The single "h" becomes "H", so "haus" is not found. Three matches leave no row selected,
    // which is written as -1.
    QTest::newRow("one letter is upper-cased and matches by case")
        << words << "h"
        << "H" << QStringList{"Hase", "Haus", "Hund"} << -1 << "";
    // The match fills in the hint but not the word. Completing "Hau" to "Haus" would get in the
    // way of someone typing a different word.
    QTest::newRow("one match is selected with its hint, the field keeps the prefix")
        << words << "Hau"
        << "Hau" << QStringList{"Haus"} << 0 << "Gebäude";
    QTest::newRow("no match") << words << "Xy"
                              << "Xy" << QStringList{} << -1 << "";
    QTest::newRow("space turns the field into a question mark") << words << "Ha "
                                                                << "?" << QStringList{} << -1 << "";
    // "Donaudampf" has ten letters, as many as an entry can hold. The space must still take effect
    // when no further letter fits.
    QTest::newRow("space in a full field") << words << "Donaudampf "
                                           << "?" << QStringList{} << -1 << "";
    // Unlike "h" above, a single "ä" is not upper-cased; "Ärger" is therefore no match.
    QTest::newRow("an umlaut keeps its case")
        << QStringList{"Ärger=Wut", "ähnlich=gleich", "Ahorn=Baum"} << "ä"
        << "ä" << QStringList{"ähnlich"} << 0 << "gleich";
    // The second entry is empty. The search must pass over it rather than take it for the end of
    // the table.
    QTest::newRow("words behind a gap are found")
        << QStringList{"Haus=Gebäude", "=", "Hund=bellt", "Igel=Stacheln"} << "Hu"
        << "Hu" << QStringList{"Hund"} << 0 << "bellt";
    // Two entries with the same word count as two matches, so neither is selected and no hint is
    // shown.
    QTest::newRow("the same word twice is no single match")
        << QStringList{"Hund=erster", "Hund=zweiter", "Haus=Dach"} << "Hu"
        << "Hu" << QStringList{"Hund", "Hund"} << -1 << "";
    QTest::newRow("empty table") << QStringList{} << "a"
                                 << "A" << QStringList{} << -1 << "";
}

void WordEditorTest::typingSearches() {
    QFETCH(QStringList, entries);
    QFETCH(QString, keys);
    QFETCH(QString, field);
    QFETCH(QStringList, listed);
    QFETCH(int, selected);
    QFETCH(QString, hint);

    Editor editor(*tableOf(entries));
    // An old hint stands in the field beforehand, so the rows that expect an empty hint show that
    // the search clears it.
    editor.form->Edit2->setText(QStringLiteral("alter Hinweis"));
    editor.type(keys);

    QCOMPARE(editor.form->Edit1->text(), field);
    QCOMPARE(editor.listed(), listed);
    QCOMPARE(editor.selectedRow(), selected);
    QCOMPARE(editor.form->Edit2->text(), hint);
    // Label and colour depend only on whether the list has any match, not on whether one is
    // selected.
    const bool found = !listed.isEmpty();
    QCOMPARE(editor.label1(), found ? QStringLiteral("Wort suchen") : QStringLiteral("Neues Wort"));
    QCOMPARE(editor.wordColour(), found ? kBlack : kBlue);
    QVERIFY(editor.cues.played.isEmpty());
}

void WordEditorTest::choosingAWordShowsTheFirstEntry_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("hint");

    // Sorted, the list reads Haus, Hund, Hund, so rows 1 and 2 are the two equal words. Both show
    // "erster", because the hint is looked up by the word and the first entry with it wins.
    const QStringList twice{"Hund=erster", "Haus=Dach", "Hund=zweiter"};
    QTest::newRow("first of two equal words") << twice << 1 << "Hund"
                                              << "erster";
    QTest::newRow("second of two equal words") << twice << 2 << "Hund"
                                               << "erster";
    // The list puts "Haus" before "haus", the reverse of the entry order. The lookup respects
    // case, so each word gets its own hint.
    const QStringList cases{"haus=klein", "Haus=groß"};
    QTest::newRow("capital") << cases << 0 << "Haus"
                             << "groß";
    QTest::newRow("small") << cases << 1 << "haus"
                           << "klein";
}

void WordEditorTest::choosingAWordShowsTheFirstEntry() {
    QFETCH(QStringList, entries);
    QFETCH(int, row);
    QFETCH(QString, word);
    QFETCH(QString, hint);

    Editor editor(*tableOf(entries));
    editor.clickRow(row);
    QCOMPARE(editor.form->Edit1->text(), word);
    QCOMPARE(editor.form->Edit2->text(), hint);
}

void WordEditorTest::keyboardChoiceRunsTheChoice() {
    Editor editor(*tableOf({"Haus=Dach", "Hund=bellt", "Igel=Stacheln"}));
    // The search selects its only match without filling in the whole word ...
    editor.type(QStringLiteral("Hu"));
    QCOMPARE(editor.selectedRow(), 0);
    QCOMPARE(editor.form->Edit1->text(), QStringLiteral("Hu"));
    // ... and a click on that selected item does.
    editor.clickRow(0);
    QCOMPARE(editor.form->Edit1->text(), QStringLiteral("Hund"));

    // Arrow keys in the list choose as they move.
    editor.form->Edit1->clear();
    // Backspace in the emptied field runs the search with nothing to look for, which brings all
    // three words back into the list.
    QTest::keyClick(editor.form->Edit1, Qt::Key_Backspace);
    QCOMPARE(editor.listed().size(), 3);
    // Home makes the first row current, so that Down reliably arrives at row 1.
    QTest::keyClick(editor.form->ListBox1, Qt::Key_Home);
    QTest::keyClick(editor.form->ListBox1, Qt::Key_Down);
    QCOMPARE(editor.selectedRow(), 1);
    QCOMPARE(editor.form->Edit1->text(), QStringLiteral("Hund"));
    QCOMPARE(editor.form->Edit2->text(), QStringLiteral("bellt"));
}

void WordEditorTest::saving_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("smallFirstLetter");
    // The "-" is needed because an empty string would mean a cleared hint field.
    QTest::addColumn<QString>("hint"); // typed into the hint field; "-" leaves it as it is
    QTest::addColumn<bool>("advice");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("storedWord");
    QTest::addColumn<QString>("storedHint");
    QTest::addColumn<int>("count");

    const QStringList words{"Haus=Gebäude", "Ei=Huhn"};
    QTest::newRow("new word of five letters")
        << words << "Mauer" << false << "Wand" << false << 3 << "Mauer"
        << "Wand" << 3;
    QTest::newRow("new word of four letters gets advice")
        << words << "Baum" << false << "Holz" << true << 3 << "Baum"
        << "Holz" << 3;
    // The advice is for new words only: "Ei" is shorter than "Baum", but it is already in the
    // table.
    QTest::newRow("existing short word only changes its hint")
        << words << "Ei" << false << "Dotter" << false << 2 << "Ei"
        << "Dotter" << 2;
    // Typing "Hau" selects "Haus" and fills in its hint. Saving goes by the text in the field, so
    // "Hau" becomes entry 3 with the hint "Gebäude", and "Haus" stays as it is.
    QTest::newRow("Hau with the hint of Haus is a new word")
        << words << "Hau" << false << "-" << true << 3 << "Hau"
        << "Gebäude" << 3;
    QTest::newRow("a word differing in case is a new word")
        << words << "haus" << true << "klein" << true << 3 << "haus"
        << "klein" << 3;
    // An entry counts as free when its word is empty, even if a hint is left in it. "Vogel" goes
    // into entry 2 and replaces "alt" instead of being added behind "Hund".
    QTest::newRow("a new word fills the first gap")
        << QStringList{"Haus=Gebäude", "=alt", "Hund=bellt"} << "Vogel" << false << "fliegt"
        << false << 2 << "Vogel"
        << "fliegt" << 3;
    // Entry 3 receives only a hint. Its word stays empty, so the count remains 2, and no advice is
    // given about an empty word.
    QTest::newRow("an empty word gives the first empty entry a hint")
        << words << "" << false << "verwaist" << false << 3 << ""
        << "verwaist" << 2;
    QTest::newRow("first word of an empty table")
        << QStringList{} << "Apfel" << false << "Obst" << false << 1 << "Apfel"
        << "Obst" << 1;
}

void WordEditorTest::saving() {
    QFETCH(QStringList, entries);
    QFETCH(QString, keys);
    QFETCH(bool, smallFirstLetter);
    QFETCH(QString, hint);
    QFETCH(bool, advice);
    QFETCH(int, entry);
    QFETCH(QString, storedWord);
    QFETCH(QString, storedHint);
    QFETCH(int, count);

    // Kept beside the editor, because the expected file is made from the state before the save.
    auto before = tableOf(entries);
    Editor editor(*before);
    if (smallFirstLetter)
        editor.typeSmallFirstLetter(keys);
    else
        editor.type(keys);
    if (hint != QLatin1String("-"))
        editor.typeHint(hint);
    editor.save();

    QCOMPARE(editor.cues.played, QVector<Cue>{Cue::Button});
    QCOMPARE(editor.dialogs.informed, advice ? QStringList{kAdvice} : QStringList{});
    // One patched entry in an otherwise old image: this also proves that no other byte of the file
    // has changed.
    QByteArray expected = imageOf(*before);
    patchEntry(expected, entry, cp(storedWord), cp(storedHint));
    QCOMPARE(editor.file(), expected);
    // Memory and file have to match byte for byte, including the remains behind shorter texts.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&editor.state->WordTable), sizeof(WordTable)),
             expected);
    QVERIFY(editor.form->Edit1->text().isEmpty());
    QVERIFY(editor.form->Edit2->text().isEmpty());
    // With both fields empty again, the list shows all words and not just the matches of the last
    // search.
    QCOMPARE(editor.listed().size(), count);
    QCOMPARE(editor.label3(), countLabel(count));
    QCOMPARE(editor.selectedRow(), -1);
}

void WordEditorTest::savingWritesOnlyLengthAndCharacters() {
    Editor editor(*tableOf({"Schrank=Möbelstück"}));
    editor.clickRow(0);
    editor.typeHint(QStringLiteral("Holz"));
    editor.save();
    const QByteArray file = editor.file();
    // The untouched word field: length 7, seven letters and three unused bytes.
    QCOMPARE(file.mid(0, 11), QByteArray("\x07Schrank\0\0\0", 11));
    // "Möbelstück" has ten characters. "Holz" overwrites the first four and sets the length to 4,
    // so "lstück" stays behind it in the file.
    QCOMPARE(file.mid(11, 11), cp(QStringLiteral("\x04Holzlstück")));
    // Reading the text goes by the length byte, so the remains do not show up in the hint.
    QCOMPARE(editor.state->WordTable[1].Hint.text(), QStringLiteral("Holz"));
}

void WordEditorTest::fullTable() {
    auto table = ::fullTable();
    Editor editor(*table);
    QCOMPARE(editor.label3(), countLabel(kWordCount));

    // A new word finds no room: the player hears why, keeps what was typed, and the file
    // stays as it was.
    editor.removeFile();
    editor.type(QStringLiteral("Apfel"));
    editor.typeHint(QStringLiteral("Obst"));
    editor.save();
    QCOMPARE(editor.dialogs.informed.size(), 1);
    QVERIFY(editor.dialogs.informed.first().contains(QStringLiteral("voll")));
    QCOMPARE(editor.form->Edit1->text(), QStringLiteral("Apfel"));
    QCOMPARE(editor.form->Edit2->text(), QStringLiteral("Obst"));
    QVERIFY(!QFile::exists(editor.dir.file(QStringLiteral("WordData.dat"))));
    // Entries count from 1, which leaves 0 to mean that the word is not in the table.
    QCOMPARE(editor.state->WordTable.find("Apfel"), 0);

    // Hints of words in the table can still change.
    editor.form->Edit1->clear();
    editor.type(QStringLiteral("W00007"));
    editor.typeHint(QStringLiteral("sieben"));
    editor.save();
    QCOMPARE(editor.state->WordTable[7].Hint.text(), QStringLiteral("sieben"));
    QCOMPARE(editor.dialogs.informed.size(), 1);

    // After one deletion the new word goes into entry 20000.
    editor.type(QStringLiteral("W00003"));
    // The single match is selected, and that selection is what the delete button works on.
    QCOMPARE(editor.selectedRow(), 0);
    editor.remove();
    editor.type(QStringLiteral("Apfel"));
    editor.typeHint(QStringLiteral("Obst"));
    editor.save();
    // Deleting entry 3 moves all later entries up by one: "W00004" is now in entry 3, and the free
    // entry is the last one, 20000.
    QCOMPARE(editor.state->WordTable[kWordCount].Word.text(), QStringLiteral("Apfel"));
    QCOMPARE(editor.state->WordTable[3].Word.text(), QStringLiteral("W00004"));
    QCOMPARE(editor.label3(), countLabel(kWordCount));
}

void WordEditorTest::wordWithoutTilesIsRefused_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("notice");

    const QStringList words{"Haus=Gebäude", "Ei=Huhn"};
    // The notice names the letters first and always ends with this advice, so the rows share it.
    const QString tail =
        QStringLiteral("\nErlaubt sind A bis Z, Ä, Ö und Ü. Statt „ß“ kannst Du „ss“ schreiben.");
    QTest::newRow("sharp s")
        << words << "Straße"
        << "Straße"
        << "Das Wort kann kein „ß“ enthalten: Dafür gibt es keinen Spielstein." + tail;
    // The digit occurs twice but is named once, and the sentence stays in the singular.
    QTest::newRow("a digit, twice") << words << "Tor11"
                                    << "Tor11"
                                    << "Das Wort kann kein „1“ enthalten: Dafür gibt es keinen "
                                       "Spielstein." +
                                           tail;
    // Several letters are named in the order of the word, joined by a comma and "und", with the
    // plural "Spielsteine". The space counts as one of them.
    QTest::newRow("accents of other languages")
        << words << "Café Niño"
        << "Café Niño"
        << "Das Wort kann kein „é“, kein „ “ und kein „ñ“ enthalten: Dafür gibt es keine "
           "Spielsteine." +
               tail;
    // "Ł" and "ź" do not exist in Windows-1252, yet the notice has to show them. It must therefore
    // be built from the text in the field, not from the converted bytes.
    QTest::newRow("letters the word file cannot hold")
        << words << "Łódź"
        << "Łódź"
        << "Das Wort kann kein „Ł“, kein „ó“ und kein „ź“ enthalten: Dafür gibt es keine "
           "Spielsteine." +
               tail;
    QTest::newRow("the question mark a space leaves")
        << words << "Ha "
        << "?"
        << "Das Wort kann kein „?“ enthalten: Dafür gibt es keinen Spielstein." + tail;
    // No entries stand for a full table here. The missing tile is then reported, not the lack of
    // room.
    QTest::newRow("a full table")
        << QStringList{} << "Straße"
        << "Straße"
        << "Das Wort kann kein „ß“ enthalten: Dafür gibt es keinen Spielstein." + tail;
}

void WordEditorTest::wordWithoutTilesIsRefused() {
    QFETCH(QStringList, entries);
    QFETCH(QString, keys);
    QFETCH(QString, field);
    QFETCH(QString, notice);

    // An empty list of entries is the sign for the full table; no row tests an empty one.
    auto before = entries.isEmpty() ? ::fullTable() : tableOf(entries);
    const int count = entries.isEmpty() ? kWordCount : static_cast<int>(entries.size());
    Editor editor(*before);
    // A space typed into the field turns it into "?"; one that is pasted stays.
    if (keys.contains(QLatin1Char(' ')) && keys == field)
        editor.form->Edit1->setText(keys);
    else
        editor.type(keys);
    // The hint is typed last, since a search would overwrite or clear it.
    editor.typeHint(QStringLiteral("Weg"));
    editor.save();

    // The player hears why, nothing reaches the table or the file, and both fields keep
    // what was typed so that only the word needs mending.
    QCOMPARE(editor.cues.played, QVector<Cue>{Cue::Button});
    QCOMPARE(editor.dialogs.informed, QStringList{notice});
    QCOMPARE(editor.file(), imageOf(*before));
    QCOMPARE(imageOf(editor.state->WordTable), imageOf(*before));
    QCOMPARE(editor.form->Edit1->text(), field);
    QCOMPARE(editor.form->Edit2->text(), QStringLiteral("Weg"));
    QCOMPARE(editor.label3(), countLabel(count));

    // Mended as the notice says, the word is saved.
    if (entries.isEmpty())
        return;
    // Only the word is replaced. The hint "Weg" is still in its field and is saved along with it
    // into the first free entry, number 3.
    editor.form->Edit1->setText(QStringLiteral("Strasse"));
    editor.save();
    QCOMPARE(editor.state->WordTable[count + 1].Word.text(), QStringLiteral("Strasse"));
    QCOMPARE(editor.state->WordTable[count + 1].Hint.text(), QStringLiteral("Weg"));
}

// A list made elsewhere may hold such a word already. It is never dealt, but it is the
// player's: its hint can still be changed, and nothing is said against it.
void WordEditorTest::hintOfAListedWordWithoutTilesCanChange() {
    Editor editor(*tableOf({"Straße=Weg", "Haus=Gebäude"}));
    editor.type(QStringLiteral("Straße"));
    editor.typeHint(QStringLiteral("Fahrbahn"));
    editor.save();
    // The tiles are checked only for a word that is new to the table, so a changed hint passes
    // without a notice.
    QVERIFY(editor.dialogs.informed.isEmpty());
    QCOMPARE(editor.state->WordTable[1].Word.text(), QStringLiteral("Straße"));
    QCOMPARE(editor.state->WordTable[1].Hint.text(), QStringLiteral("Fahrbahn"));
    QCOMPARE(editor.label3(), countLabel(2));
}

void WordEditorTest::deleting_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("keys"); // typed to select the word, when row is -1
    QTest::addColumn<int>("row");      // clicked to select the word
    QTest::addColumn<QStringList>("after");

    QTest::newRow("from the middle") << QStringList{"Apfel", "Birne", "Kirsche", "Pflaume"} << ""
                                     << 1 << QStringList{"Apfel", "Kirsche", "Pflaume"};
    // All entries with the word go, not only the one clicked. Neighbours are the hard case: when
    // one is removed and the rest move up, the next "Haus" takes its place and must not be
    // skipped.
    QTest::newRow("equal words, also neighbours")
        << QStringList{"Haus", "Haus", "Hund", "Haus"} << "" << 0 << QStringList{"Hund"};
    QTest::newRow("only the word of that case")
        << QStringList{"Haus", "haus", "Igel"} << "" << 1 << QStringList{"Haus", "Igel"};
    // "Hun" selects "Hund". The selected word is deleted, although the field holds only its
    // beginning, and the entry "Hu" stays.
    QTest::newRow("the single match of a search, not the field's text")
        << QStringList{"Haus", "Hund", "Hu"} << "Hun" << -1 << QStringList{"Haus", "Hu"};
    // Only entries with the deleted word are closed up. The gap moves from entry 2 to entry 1 and
    // is still in front of "Hund".
    QTest::newRow("gaps stay where they were")
        << QStringList{"Haus", "", "Hund", "Igel"} << "" << 0 << QStringList{"", "Hund", "Igel"};
}

void WordEditorTest::deleting() {
    QFETCH(QStringList, entries);
    QFETCH(QString, keys);
    QFETCH(int, row);
    QFETCH(QStringList, after);

    Editor editor(*tableOf(entries));
    if (row >= 0)
        editor.clickRow(row);
    else
        editor.type(keys);
    editor.remove();

    QCOMPARE(editor.cues.played, QVector<Cue>{Cue::MenuItem});
    QCOMPARE(editor.dialogs.asked, QStringList{QStringLiteral("Dieses Wort wirklich löschen?")});
    // Entries count from 1 and the expected list from 0, hence after[k - 1].
    for (int k = 1; k <= after.size(); ++k)
        QCOMPARE(editor.state->WordTable[k].Word.text(), after[k - 1]);
    // The rest of the table is checked up to its last entry, so that no copy of a moved word stays
    // behind. The message names the entry that fails.
    for (int k = static_cast<int>(after.size()) + 1; k <= kWordCount; ++k)
        QVERIFY2(editor.state->WordTable[k].isEmpty(), qPrintable(QString::number(k)));
    // Gaps are in the expected table but not in the list or its count.
    const int words = static_cast<int>(after.size() - after.count(QString()));
    QCOMPARE(editor.listed().size(), words);
    QCOMPARE(editor.label3(), countLabel(words));
    QCOMPARE(editor.selectedRow(), -1);
    QVERIFY(editor.form->Edit1->text().isEmpty());
    QVERIFY(editor.form->Edit2->text().isEmpty());
    QCOMPARE(editor.file(), imageOf(editor.state->WordTable));
}

void WordEditorTest::deletingMovesOnlyLengthAndCharacters() {
    auto before = tableOf({"Schrank=Möbelstück", "Ei=Huhn", "Tisch=Platte"});
    Editor editor(*before);
    editor.clickRow(1); // Schrank, between Ei and Tisch
    editor.remove();

    // Entries 2 and 3 move up into 1 and 2. Each copy takes over length and characters only, so
    // the expected bytes come from patching the old image, not from a new table.
    QByteArray expected = imageOf(*before);
    patchEntry(expected, 1, "Ei", "Huhn");
    patchEntry(expected, 2, "Tisch", "Platte");
    expected[2 * 42] = 0; // the last entry is emptied: its two length bytes only
    expected[2 * 42 + 11] = 0;
    QCOMPARE(editor.file(), expected);
    // "Ei" overwrites the first two letters of "Schrank", and "hrank" stays behind it. The literal
    // is split because E is a hexadecimal digit and would otherwise become part of the escape
    // \x02.
    QCOMPARE(editor.file().mid(0, 11), QByteArray("\x02"
                                                  "Eihrank\0\0\0",
                                                  11));
}

void WordEditorTest::deletingEntry20000() {
    auto table = ::fullTable();
    const QByteArray before = imageOf(*table);
    Editor editor(*table);
    editor.type(QStringLiteral("W20000"));
    QCOMPARE(editor.listed(), QStringList{QStringLiteral("W20000")});
    editor.remove();

    QByteArray expected = before;
    // The last entry has nothing behind it to move up. Only its two length bytes, at 839958 and
    // 839969, become 0; the characters stay.
    expected[(kWordCount - 1) * 42] = 0;
    expected[(kWordCount - 1) * 42 + 11] = 0;
    QCOMPARE(editor.file(), expected);
    QCOMPARE(editor.label3(), countLabel(kWordCount - 1));
    // The emptied entry has to be found again as free, so that the next new word can go there.
    QCOMPARE(editor.state->WordTable.firstEmptyEntry(), kWordCount);
}

void WordEditorTest::answeringNoChangesNothing() {
    auto before = tableOf({"Haus=Dach", "Hund=bellt"});
    Editor editor(*before);
    editor.removeFile();
    // One scripted "no". The other tests of deleting set no answer, and their deletion goes ahead.
    editor.dialogs.answers = {false};
    editor.type(QStringLiteral("Hu"));
    editor.remove();

    QCOMPARE(editor.dialogs.asked.size(), 1);
    // The cue belongs to pressing the button and sounds whatever the answer is.
    QCOMPARE(editor.cues.played, QVector<Cue>{Cue::MenuItem});
    QCOMPARE(imageOf(editor.state->WordTable), imageOf(*before));
    QVERIFY(!QFile::exists(editor.dir.file(QStringLiteral("WordData.dat"))));
    // The search stays as it was too: the list is still narrowed to "Hund", and the field still
    // holds "Hu".
    QCOMPARE(editor.listed(), QStringList{QStringLiteral("Hund")});
    QCOMPARE(editor.selectedRow(), 0);
    QCOMPARE(editor.form->Edit1->text(), QStringLiteral("Hu"));
    QCOMPARE(editor.form->Edit2->text(), QStringLiteral("bellt"));
}

void WordEditorTest::deletingWithoutSelectionDoesNothing() {
    auto before = tableOf({"Haus=Dach", "Hund=bellt"});
    Editor editor(*before);
    editor.removeFile();
    editor.type(QStringLiteral("H")); // two matches: none selected
    editor.remove();

    // Without a selected row not even the question is asked, and no cue sounds.
    QVERIFY(editor.cues.played.isEmpty());
    QVERIFY(editor.dialogs.asked.isEmpty());
    QCOMPARE(imageOf(editor.state->WordTable), imageOf(*before));
    QVERIFY(!QFile::exists(editor.dir.file(QStringLiteral("WordData.dat"))));
}

// A save that cannot reach the disk is told to the player; the change stays in memory.
void WordEditorTest::failedWriteIsTold_data() {
    QTest::addColumn<bool>("deleting");
    QTest::newRow("save") << false;
    QTest::newRow("delete") << true;
}

void WordEditorTest::failedWriteIsTold() {
    QFETCH(bool, deleting);
    Editor editor(makeWordTable({{QStringLiteral("Haus"), QStringLiteral("Wohnt man")}}));
    // The folder does not exist, so the file cannot be written. The path is changed only after the
    // Editor has opened, because reading the table still has to succeed.
    editor.state->ExeDir = editor.dir.path() + QStringLiteral("gone/");
    if (deleting) {
        editor.clickRow(0);
        editor.form->Button1Click();
    } else {
        editor.type(QStringLiteral("Garten"));
        editor.form->Button2Click();
    }
    QCOMPARE(editor.dialogs.informed.size(), 1);
    // Only the file name is looked for, which leaves the rest of the wording free.
    QVERIFY(editor.dialogs.informed.first().contains(QStringLiteral("WordData.dat")));
    QCOMPARE(editor.listed(), deleting ? QStringList{} : QStringList({"Garten", "Haus"}));
}

void WordEditorTest::failedWriteLastsUntilTheProgramEnds_data() {
    // The same two rows serve here: one failed save and one failed deletion.
    failedWriteIsTold_data();
}

// A change that could not be saved is not thrown away when the window opens again and
// reads the older file.
void WordEditorTest::failedWriteLastsUntilTheProgramEnds() {
    QFETCH(bool, deleting);
    Editor editor(makeWordTable({{QStringLiteral("Haus"), QStringLiteral("Wohnt man")}}));
    // Kept so that the real folder, where the old file still lies, can be restored later.
    const QString folder = editor.state->ExeDir;
    editor.state->ExeDir = folder + QStringLiteral("gone/");
    if (deleting) {
        editor.clickRow(0);
        editor.remove();
    } else {
        editor.type(QStringLiteral("Garten"));
        editor.save();
    }
    QCOMPARE(editor.dialogs.informed.size(), 1);
    const QStringList changed = deleting ? QStringList{} : QStringList({"Garten", "Haus"});
    editor.state->ExeDir = folder; // the old file can be read again
    editor.form->Button3Click();
    editor.form->openWindow();
    // The file could be read again and still lacks the change. The list has to come from the table
    // in memory instead.
    QCOMPARE(editor.listed(), changed);

    // The next save that succeeds writes the change, and the file is read again after it.
    editor.type(QStringLiteral("Eichhorn"));
    editor.save();
    QCOMPARE(editor.dialogs.informed.size(), 1); // no failure this time
    QCOMPARE(editor.file(), imageOf(editor.state->WordTable));
    // A write that succeeds clears the mark. From then on, opening the window may read the file
    // again without losing anything.
    QVERIFY(!editor.state->WordTableUnsaved);
}

void WordEditorTest::longTextsShowFromTheirStart_data() {
    QTest::addColumn<bool>("fromTheList");
    QTest::newRow("chosen from the list") << true;
    QTest::newRow("only word left by the search") << false;
}

// A text the editor puts into a field shows its first characters, with the text cursor in
// front of them, also when it is too long to show whole.
void WordEditorTest::longTextsShowFromTheirStart() {
    QFETCH(bool, fromTheList);
    // Thirty characters, the most that a hint can hold.
    const QString hint = QStringLiteral("Hinterseite des Unterschenkels");
    // "Zeh" does not begin with W, so typing that letter leaves "Wade" as the only match.
    Editor editor(makeWordTable({{QStringLiteral("Wade"), hint}, {QStringLiteral("Zeh"), {}}}));
    // The widths and the cursor rectangle mean something only once the window has been laid out
    // and shown.
    QVERIFY(QTest::qWaitForWindowExposed(editor.form.get()));
    // Checks the precondition: if the hint fitted into the field, it would show from its start in
    // any case and the test would prove nothing.
    QVERIFY(editor.form->Edit2->fontMetrics().horizontalAdvance(hint) >
            editor.form->Edit2->width()); // too long to show whole
    if (fromTheList)
        editor.clickRow(0);
    else
        editor.type(QStringLiteral("W"));
    QCOMPARE(editor.form->Edit2->text(), hint);
    QCOMPARE(editor.form->Edit2->cursorPosition(), 0);
    // The cursor position alone does not show how far the text is scrolled. The rectangle gives
    // the cursor's place in the field, and near the left edge it means that the beginning is in
    // view.
    const QRect cursor = editor.form->Edit2->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(cursor.left() < editor.form->Edit2->width() / 4);
    // Only a choice from the list writes the word field. In a search the player is still typing
    // there, so the cursor has to stay behind the "W".
    if (fromTheList)
        QCOMPARE(editor.form->Edit1->cursorPosition(), 0);
}

QTEST_MAIN(WordEditorTest)
#include "tst_word_editor.moc"
