// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The word list and options files: whole raw images, read as far as they go.
#include <QDir>
#include <QFile>
#include <QTest>
#include <cstring>
#include <memory>

#include "DataFile.h"
#include "Fixtures.h"
#include "GameSettings.h"
#include "ShortString.h"
#include "WordTable.h"

namespace {

// Copies the table's raw memory into an array of its own, so the result is a snapshot that later
// changes to the table do not reach.
QByteArray imageOf(const WordTable& table) {
    return QByteArray(reinterpret_cast<const char*>(&table), sizeof table);
}

// Builds the 42 bytes of one entry: word length at 0, up to 10 characters from 1, hint length at
// 11, up to 30 characters from 12. For "Haus" and "Man wohnt darin", byte 0 is 4 and byte 11 is
// 15. Longer arguments would run over the next part or past the entry.
QByteArray entryBytes(const QByteArray& word, const QByteArray& hint) {
    QByteArray entry(42, '\0');
    entry[0] = static_cast<char>(word.size());
    entry.replace(1, word.size(), word);
    entry[11] = static_cast<char>(hint.size());
    entry.replace(12, hint.size(), hint);
    return entry;
}

// A stored string of ten characters: its length byte, then the characters, zero-filled.
QByteArray field(int length, const QByteArray& chars) {
    // The length byte is independent of the characters, so a row can claim 0 or 255 for a text of
    // another size. Padding does not cut: more than ten characters would break the eleven-byte
    // size.
    return QByteArray(1, static_cast<char>(length)) + chars.leftJustified(10, '\0');
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the _data slot of the same name.
// The tests compare raw images as well as what the accessors return, because bytes behind a short
// text are visible only in the image.
class DataFilesTest : public QObject {
    Q_OBJECT
  private slots:
    // Moving an entry copies one stored string onto another: the same bytes as storing the
    // other's text, so a foreign length byte reads as the capacity, and what stood behind
    // the target's old text stays.
    void copyingAStringStoresItsText_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("source");
        QTest::newRow("shorter over longer") << field(7, "Fenster") << field(2, "Ei");
        QTest::newRow("longer over shorter") << field(2, "EiXXXXXXXX") << field(10, "Blumentopf");
        QTest::newRow("empty") << field(4, "Haus") << field(0, "Zug");
        QTest::newRow("length byte above the capacity")
            << field(3, "Uhr") << field(255, "ABCDEFGHIJ");
    }
    void copyingAStringStoresItsText() {
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, source);
        ShortString<10> from{}, copied{}, stored{};
        std::memcpy(&from, source.constData(), sizeof from);
        std::memcpy(&copied, target.constData(), sizeof copied);
        // Both strings start from the same target bytes; otherwise the leftovers behind the new
        // text would differ and the comparison below would fail.
        std::memcpy(&stored, target.constData(), sizeof stored);
        copied.assign(from);
        stored.assign(from.bytes());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&copied), sizeof copied),
                 QByteArray(reinterpret_cast<const char*>(&stored), sizeof stored));
        QVERIFY(copied.equals(from.bytes()));
        // The length byte must be widened as unsigned: 255 taken as a signed char is -1, and the
        // minimum would be -1 instead of 10.
        QCOMPARE(copied.size(), std::min(10, int(static_cast<unsigned char>(source[0]))));
    }

    void wordFileIsTheTableImage() {
        TempExeDir dir;
        WordTable table = makeWordTable({{QStringLiteral("Bär"), QStringLiteral("Tier im Wald")}});
        QVERIFY(WriteWordFile(table, dir.path()));
        const QByteArray bytes = dir.read(QStringLiteral("WordData.dat"));
        // 840000 bytes are 20000 entries of 42 bytes, with no header.
        QCOMPARE(bytes.size(), 840000);
        // The umlaut is stored as the single byte E4, so the length byte is 3; in UTF-8 it would
        // be 4.
        QCOMPARE(bytes.left(42), entryBytes("B\xE4r", "Tier im Wald"));
        QCOMPARE(bytes.mid(42), QByteArray(840000 - 42, '\0'));
    }

    void readingReplacesOnlyWhatTheFileHolds_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("entry1");
        QTest::addColumn<QByteArray>("entry2");

        const QByteArray oldFirst = entryBytes("ALT", "alt");
        const QByteArray oldSecond = entryBytes("ZWEI", "zwei");
        const QByteArray newFirst = entryBytes("Haus", "Man wohnt darin");
        // The umlaut's encoding does not matter here, since these bytes are only copied and
        // compared, never turned into text.
        const QByteArray newSecond = entryBytes("Baum", "Hat Blätter");
        QByteArray full = newFirst + newSecond;
        full.resize(840000, '\0');
        QByteArray longer = full + QByteArray(500, 'x');

        QTest::newRow("missing file keeps the table")
            << QByteArray() << false << oldFirst << oldSecond;
        QTest::newRow("empty file keeps the table")
            << QByteArray("") << true << oldFirst << oldSecond;
        QTest::newRow("42 bytes replace entry 1 only") << newFirst << true << newFirst << oldSecond;
        // Five bytes are the length 4 and "Haus". From byte 5 on the old entry stays, so entry 1
        // then has the word "Haus" with the hint "alt".
        QTest::newRow("half an entry replaces half")
            << newFirst.left(5) << true << newFirst.left(5) + oldFirst.mid(5) << oldSecond;
        QTest::newRow("whole file") << full << true << newFirst << newSecond;
        QTest::newRow("bytes past 840000 are not read") << longer << true << newFirst << newSecond;
    }
    void readingReplacesOnlyWhatTheFileHolds() {
        QFETCH(QByteArray, file);
        QFETCH(bool, exists);
        QFETCH(QByteArray, entry1);
        QFETCH(QByteArray, entry2);
        TempExeDir dir;
        if (exists)
            dir.write(QStringLiteral("WordData.dat"), file);
        WordTable table = makeWordTable({{QStringLiteral("ALT"), QStringLiteral("alt")},
                                         {QStringLiteral("ZWEI"), QStringLiteral("zwei")}});
        ReadWordFile(table, dir.path());
        const QByteArray image = imageOf(table);
        // Entries count from 1, so entry n starts at byte (n - 1) * 42.
        QCOMPARE(image.left(42), entry1);
        QCOMPARE(image.mid(42, 42), entry2);
    }

    void lengthByteAboveCapacityReadsAsCapacity() {
        WordTable table{};
        QByteArray image(840000, '\0');
        // The image is filled by hand because the lengths 200 and 255 exceed the capacities of 10
        // and 30. Filling every character place makes the expected result exactly ten and thirty
        // characters.
        image[0] = char(200);
        image.replace(1, 10, "ABCDEFGHIJ");
        image[11] = char(255);
        image.replace(12, 30, QByteArray(30, 'h'));
        std::memcpy(&table, image.constData(), sizeof table);
        QCOMPARE(table[1].Word.bytes(), QByteArray("ABCDEFGHIJ"));
        QCOMPARE(table[1].Hint.bytes(), QByteArray(30, 'h'));
        QCOMPARE(table[1].Word.text(), QStringLiteral("ABCDEFGHIJ"));
    }

    void shorterWordLeavesOldCharactersBehind() {
        WordTable table = makeWordTable({{QStringLiteral("Fenster"), QString()}});
        table[1].Word.assign("Haus");
        const QByteArray image = imageOf(table);
        // "Haus" covers the first four characters of "Fenster", so "ter" remains in bytes 5 to 7,
        // behind the length 4.
        QCOMPARE(image.left(8), QByteArray("\x04"
                                           "Haus"
                                           "ter"));
        QCOMPARE(table[1].Word.bytes(), QByteArray("Haus"));
    }

    void storingCutsToCapacity() {
        WordEntry entry{};
        entry.Word.setText(QStringLiteral("Donaudampfschiff"));
        entry.Hint.setText(QString(40, QLatin1Char('x')));
        QCOMPARE(entry.Word.bytes(), QByteArray("Donaudampf"));
        QCOMPARE(entry.Hint.size(), 30);
    }

    void emptyWordWithHintIsEmptyEntry() {
        WordTable table = makeWordTable({{QStringLiteral("Eins"), QString()},
                                         {QString(), QStringLiteral("nur ein Hinweis")},
                                         {QStringLiteral("Drei"), QString()}});
        QVERIFY(table[2].isEmpty());
        // An entry counts as empty by its word alone, so the hint in entry 2 does not make it
        // used.
        QCOMPARE(table.firstEmptyEntry(), 2);
        QCOMPARE(table.find("Drei"), 3);
        // The search is case-sensitive, and 0 means not found, which is free for this because
        // entries start at 1.
        QCOMPARE(table.find("drei"), 0);
        QCOMPARE(table.find(""), 2);
    }

    void fullTableHasNoEmptyEntry() {
        // The table takes 840000 bytes, so it is kept on the heap.
        auto table = std::make_unique<WordTable>();
        for (int k = 1; k <= kWordCount; ++k)
            table->operator[](k).Word.assign("Wort");
        QCOMPARE(table->firstEmptyEntry(), 0);
    }

    void aZeroedTableStartsEmptyInMemoryUsedBefore() {
        // Tables filled and freed leave their bytes in memory that a later table may get.
        for (int i = 0; i < 3; ++i) {
            auto used = std::make_unique<WordTable>();
            // A nonzero filler makes any byte that is not cleared show up in the comparison below.
            std::memset(static_cast<void*>(used.get()), 'W', sizeof(WordTable));
        }
        ZeroedWordTable fresh;
        // Static storage is zeroed before use, which gives the reference image for the whole-table
        // comparison.
        static const WordTable empty{};
        QVERIFY(std::memcmp(&*fresh, &empty, sizeof(WordTable)) == 0);
        QCOMPARE((*fresh).firstEmptyEntry(), 1);
    }

    void settingsFile_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("helpMode");
        QTest::addColumn<int>("letterOrder");
        QTest::newRow("missing keeps zeros") << QByteArray() << false << 0 << 0;
        QTest::newRow("one byte sets HelpMode only") << QByteArray("\x01", 1) << true << 1 << 0;
        QTest::newRow("two bytes") << QByteArray("\x02\x01", 2) << true << 2 << 1;
        // The explicit size is needed because the data starts with a zero byte, where a plain C
        // string would end. The 7 must come through unchanged, neither clamped nor rejected.
        QTest::newRow("values the window never stores")
            << QByteArray("\x00\x07", 2) << true << 0 << 7;
        QTest::newRow("bytes after the second are not read")
            << QByteArray("\x01\x01\x09\x09", 4) << true << 1 << 1;
    }
    void settingsFile() {
        QFETCH(QByteArray, file);
        QFETCH(bool, exists);
        QFETCH(int, helpMode);
        QFETCH(int, letterOrder);
        TempExeDir dir;
        if (exists)
            dir.write(QStringLiteral("Settings.dat"), file);
        GameSettings settings;
        ReadSettingsFile(settings, dir.path());
        QCOMPARE(int(settings.HelpMode), helpMode);
        QCOMPARE(int(settings.LetterOrder), letterOrder);
    }

    void settingsWriteIsTwoBytes() {
        TempExeDir dir;
        // HelpMode is the first byte and LetterOrder the second, the same order the reading test
        // expects.
        QVERIFY(WriteSettingsFile(GameSettings{2, 1}, dir.path()));
        QCOMPARE(dir.read(QStringLiteral("Settings.dat")), QByteArray("\x02\x01", 2));
    }

    void failedWriteLeavesOldFileWhole() {
        TempExeDir dir;
        dir.write(QStringLiteral("Settings.dat"), QByteArray("\x01\x00", 2));
        // A folder without write permission takes no new, renamed or removed files, while the file
        // in it keeps its own permissions.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        // The result is kept until the permissions are restored, because a failing check or a skip
        // returns at once and would leave the folder locked.
        const bool written = WriteSettingsFile(GameSettings{2, 1}, dir.path());
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (written)
            QSKIP("the folder stays writable for this user (running as root)");
        QCOMPARE(dir.read(QStringLiteral("Settings.dat")), QByteArray("\x01\x00", 2));
        // Comparing the file list as well shows that the failed write left no second file beside
        // the old one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("Settings.dat")});
    }

    void writeIntoMissingFolderFails() {
        QVERIFY(!writeFileImage(QStringLiteral("/nonexistent-folder/x.dat"), "ab", 2));
    }
};

// These tests need no window, so they run on a core application without a display.
QTEST_GUILESS_MAIN(DataFilesTest)
#include "tst_data_files.moc"
