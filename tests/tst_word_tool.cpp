// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// mirelo-words: building WordData.dat from a text list, printing it back, and checking it.
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <memory>

#include "Fixtures.h"
#include "WordListTool.h"
#include "WordTable.h"

namespace {

// parseWordList receives the text itself, so this name only shows up in its messages, which begin
// "list.tsv:<line>: ". Tests that go through real files use the same file name, so both routes
// give the same ending and line number.
const QString kSource = QStringLiteral("list.tsv");

// Copies the table's memory as it stands, which equals the word file only while WordTable has
// exactly the file's layout: 20000 entries of 42 bytes, each a length byte, 10 word bytes, a
// length byte and 30 hint bytes. Entry k therefore starts at offset (k - 1) * 42, and the tests
// below patch single bytes by that sum. The QByteArray holds its own copy, so it outlives the
// table.
QByteArray imageOf(const WordTable& table) {
    return QByteArray(reinterpret_cast<const char*>(&table), sizeof table);
}

// A table image with the given entries; word and hint are raw Windows-1252 bytes.
QByteArray imageWith(const QVector<std::pair<QByteArray, QByteArray>>& entries) {
    // On the heap because the table takes 840000 bytes. Entries that are not filled below stay
    // zero, which is how the checks see an empty entry.
    auto table = std::make_unique<WordTable>();
    // Entries are numbered from 1, as in the messages. The position in the list is the entry
    // number, so an empty pair leaves a gap at that place.
    int k = 1;
    for (const auto& [word, hint] : entries) {
        (*table)[k].Word.assign(word);
        (*table)[k].Hint.assign(hint);
        ++k;
    }
    return imageOf(*table);
}

// Gives count valid lines with words that differ even when case is ignored, so that a full table
// can be tested without setting off the duplicate check. Four letters after the "W" allow 26^4 =
// 456976 words, far more than the 20001 needed.
QByteArray wordListLines(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        // Letters only, all different: base 26 over "a".."z".
        QByteArray word = "W";
        // Writes the lowest digit first and pads with "a" up to five characters: 0 gives "Waaaa",
        // 26 gives "Wabaa" and 27 gives "Wbbaa".
        for (int n = i; word.size() < 5; n /= 26)
            word += static_cast<char>('a' + n % 26);
        text += word + "\tHinweis\n";
    }
    return text;
}

// The path assumes that the test program lies in a directory directly below the one that holds the
// tool. builtToolRunsEachCommand skips itself if nothing executable is found there.
QString builtTool() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../mirelo-words");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named like a test plus "_data" supplies its
// rows, so the two names must stay in step. Most tests call the tool's functions directly:
// parseWordList, formatWordList and checkWordFile work in memory, while the functions ending in
// File add reading, writing and an exit code of 0 or 1. Only the last test starts the program
// itself. Expected messages are compared as text, so rewording one in the tool means changing it
// here too.
class WordToolTest : public QObject {
    Q_OBJECT
  private slots:
    // The input literals are UTF-8 and the expected bytes Windows-1252, so "ä" goes in as two
    // bytes and must come out as the single byte E4.
    void importStoresEntriesInFileOrderAsWindows1252() {
        const ParsedWordList list =
            parseWordList("Bär\tBrummt im Wald\nhaus\t\nÖlfass\tBehälter für Öl\n", kSource);
        QVERIFY2(list.errors.isEmpty(), qPrintable(list.errors.join('\n')));
        QCOMPARE(list.count, 3);
        const WordTable& table = *list.table;
        QCOMPARE(table[1].Word.bytes(), QByteArray("B\xE4r"));
        QCOMPARE(table[1].Hint.bytes(), QByteArray("Brummt im Wald"));
        QCOMPARE(table[2].Word.bytes(), QByteArray("haus")); // stored as written, not upper-cased
        QCOMPARE(table[2].Hint.length, 0);                   // an empty hint is allowed
        QCOMPARE(table[3].Word.bytes(), QByteArray("\xD6lfass"));
        QCOMPARE(table[3].Hint.bytes(), QByteArray("Beh\xE4lter f\xFCr \xD6l"));
        // Three entries are filled, so the first free one is number 4.
        QCOMPARE(table.firstEmptyEntry(), 4);
        // Everything behind the list is zero, so the file is the same on every build.
        const QByteArray image = imageOf(table);
        // Entry 4 starts at 3 * 42 = 126, so the remaining 840000 - 126 bytes must all be zero.
        QCOMPARE(image.mid(3 * 42), QByteArray(840000 - 3 * 42, '\0'));
    }

    // A byte order mark left in place would become part of the first word, and a carriage return
    // left in place would end up in the hint. The blank line between the two entries must not use
    // up an entry: "Baum" is number 2.
    void importAcceptsWindowsLineEndsAndByteOrderMark() {
        const ParsedWordList list =
            parseWordList("\xEF\xBB\xBFHaus\tWohnt man\r\n\r\nBaum\tHat Äste\r\n", kSource);
        QVERIFY2(list.errors.isEmpty(), qPrintable(list.errors.join('\n')));
        QCOMPARE(list.count, 2);
        QCOMPARE((*list.table)[1].Word.bytes(), QByteArray("Haus"));
        QCOMPARE((*list.table)[1].Hint.bytes(), QByteArray("Wohnt man"));
        QCOMPARE((*list.table)[2].Hint.bytes(), QByteArray("Hat \xC4ste"));
    }

    void importAcceptsFieldsFilledToCapacity() {
        // 10 letters and 30 characters count characters, not UTF-8 bytes.
        const ParsedWordList list =
            parseWordList("Äöüäöüäöüä\tÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ\n", kSource);
        QVERIFY2(list.errors.isEmpty(), qPrintable(list.errors.join('\n')));
        // Ten umlauts take 20 bytes in UTF-8 but 10 in the table, so a length check made before
        // the conversion would refuse this line.
        QCOMPARE((*list.table)[1].Word.length, 10);
        QCOMPARE((*list.table)[1].Hint.length, 30);
    }

    void importRejectsFaultyLine_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");

        const QByteArray good = "Haus\tWohnt man darin\n";
        QTest::newRow("word over 10 letters") << good + "Donaudampfer\tSchiff\n"
                                              << 2 << "has 12 letters, at most 10 fit";
        QTest::newRow("empty word") << good + "\tNur ein Hinweis\n" << 2 << "the word is empty";
        QTest::newRow("sharp s") << good + "Straße\tWeg\n"
                                 << 2 << "\"ß\" (U+00DF), which has no letter tile";
        QTest::newRow("digit") << good + "Haus2\tZwei\n"
                               << 2 << "\"2\" (U+0032), which has no letter tile";
        QTest::newRow("space") << QByteArray("Roter Hut\tKopf\n") << 1
                               << "\" \" (U+0020), which has no letter tile";
        QTest::newRow("hyphen") << QByteArray("E-Mail\tPost\n") << 1
                                << "\"-\" (U+002D), which has no letter tile";
        // Windows-1252 does have "é", so the word could be stored; it is refused because no tile
        // shows that letter. The next row differs: "Ł" has no Windows-1252 byte at all and gets
        // the other message.
        QTest::newRow("accented letter")
            << QByteArray("Café\tLokal\n") << 1 << "\"é\" (U+00E9), which has no letter tile";
        QTest::newRow("word outside Windows-1252")
            << QByteArray("Łeba\tStadt\n") << 1
            << "\"Ł\" (U+0141), which the word file cannot store";
        QTest::newRow("hint outside Windows-1252")
            << QByteArray("Pfeil\tZeigt → dorthin\n") << 1
            << "hint holds \"→\" (U+2192), which the word file cannot store";
        // UTF-16 holds this character as two surrogates. The message must name the one code point
        // U+1F600, and the single-error rule of the test fails if each half is reported by itself.
        QTest::newRow("hint with a character beyond 16 bits")
            << QByteArray("Lachen\tMacht 😀\n") << 1
            << "(U+1F600), which the word file cannot store";
        QTest::newRow("hint over 30 characters")
            << QByteArray("Haus\t1234567890123456789012345678901\n") << 1
            << "has 31 characters, at most 30 fit";
        // The line is split at its first tab, so the second one belongs to the hint and is refused
        // there as a control character.
        QTest::newRow("hint with a second tab") << QByteArray("Haus\tWohnt\tman\n") << 1
                                                << "the hint holds the control character U+0009";
        QTest::newRow("no tab") << good + "Baum Hat Äste\n"
                                << 2 << "no tab between the word and the hint";
        // The byte E4 opens a three-byte sequence in UTF-8, and the "r" after it cannot continue
        // one. This is what a list saved as Windows-1252 looks like.
        QTest::newRow("not UTF-8")
            << QByteArray("B\xE4r\tTier\n") << 1 << "the line is not valid UTF-8";
        QTest::newRow("exact duplicate") << good + "Baum\tÄste\nHaus\tWieder\n"
                                         << 3 << "the word \"Haus\" is already on line 1";
        QTest::newRow("duplicate in other case") << good + "haus\tklein\n"
                                                 << 2 << "the word \"haus\" is already on line 1";
        // Case must be ignored for umlauts as well, which a comparison that folds only A to Z
        // would miss.
        QTest::newRow("duplicate with small umlaut")
            << QByteArray("Öl\tFett\nöl\tFett\n") << 2 << "the word \"öl\" is already on line 1";
        QTest::newRow("line numbers count blank lines") << good + "\n\nStraße\tWeg\n"
                                                        << 4 << "no letter tile";
    }
    void importRejectsFaultyLine() {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, message);

        const ParsedWordList list = parseWordList(text, kSource);
        // Must come before errors[0] is read: a failed QCOMPARE leaves the function, so the index
        // is never used on an empty list.
        QCOMPARE(list.errors.size(), 1);
        const QString prefix = QStringLiteral("%1:%2: ").arg(kSource).arg(line);
        QVERIFY2(list.errors[0].startsWith(prefix), qPrintable(list.errors[0]));
        QVERIFY2(list.errors[0].contains(message), qPrintable(list.errors[0]));

        // Through the files: a failed import leaves an existing word file as it was.
        TempExeDir dir;
        dir.write(QStringLiteral("list.tsv"), text);
        // A recognisable old table, so that any write to the target shows up when the file is
        // compared after the failed import.
        const QByteArray oldFile = imageWith({{"Alt", "Bleibt"}});
        dir.write(QStringLiteral("WordData.dat"), oldFile);
        QBuffer err;
        err.open(QIODevice::WriteOnly);
        QCOMPARE(importWordListFile(dir.file(QStringLiteral("list.tsv")),
                                    dir.file(QStringLiteral("WordData.dat")), err),
                 1);
        QCOMPARE(dir.read(QStringLiteral("WordData.dat")), oldFile);
        // The buffer holds UTF-8 and the messages quote letters such as "ß", so it is decoded
        // before the search.
        QVERIFY(QString::fromUtf8(err.data()).contains(message));
    }

    void importReportsEveryFaultyLine() {
        const ParsedWordList list = parseWordList(
            "Haus\tgut\nStraße\tWeg\nBaum\tgut\nVergissmeinnicht\tBlume\nhaus\tnochmal\n", kSource);
        QCOMPARE(list.errors.size(), 3);
        QVERIFY(list.errors[0].startsWith(QStringLiteral("list.tsv:2: ")));
        QVERIFY(list.errors[1].startsWith(QStringLiteral("list.tsv:4: ")));
        QVERIFY(list.errors[2].startsWith(QStringLiteral("list.tsv:5: ")));
    }

    // The checks of one line do not stop at the first hit: the word has an "ß" and 13 letters, and
    // the hint has 34 characters.
    void importReportsEveryFaultOfOneLine() {
        const ParsedWordList list =
            parseWordList("Straßenbahnen\t1234567890123456789012345678901234\n", kSource);
        QCOMPARE(list.errors.size(), 3); // the character, the word length, the hint length
    }

    // Chained QString::arg() calls also replace markers that came in with an earlier argument. A
    // path holding "%3" or a word holding "%2" would then be overwritten by a later value, so both
    // must come through unchanged.
    void messagesShowPercentSignsAsTheyAre() {
        const ParsedWordList list =
            parseWordList("Pro%2ent\tAnteil\n", QStringLiteral("%3/list.tsv"));
        QCOMPARE(list.errors.size(), 2); // "%" and "2" have no tile
        for (const QString& error : list.errors)
            QVERIFY2(
                error.startsWith(QStringLiteral("%3/list.tsv:1: the word \"Pro%2ent\" holds ")),
                qPrintable(error));
    }

    void importWritesNoFileOnError() {
        TempExeDir dir;
        dir.write(QStringLiteral("list.tsv"), "Haus\tgut\nStraße\tWeg\n");
        QBuffer err;
        err.open(QIODevice::WriteOnly);
        QCOMPARE(importWordListFile(dir.file(QStringLiteral("list.tsv")),
                                    dir.file(QStringLiteral("WordData.dat")), err),
                 1);
        QVERIFY(!QFileInfo::exists(dir.file(QStringLiteral("WordData.dat"))));
        QVERIFY(err.data().contains("list.tsv:2: "));
    }

    void importOfMissingListFails() {
        TempExeDir dir;
        QBuffer err;
        err.open(QIODevice::WriteOnly);
        QCOMPARE(importWordListFile(dir.file(QStringLiteral("none.tsv")),
                                    dir.file(QStringLiteral("WordData.dat")), err),
                 1);
        QVERIFY(err.data().startsWith("cannot read "));
        QVERIFY(!QFileInfo::exists(dir.file(QStringLiteral("WordData.dat"))));
    }

    // The two rows sit on either side of the capacity: the last entry that fits and the first that
    // does not.
    void importTakesUpTo20000Entries_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("fits");
        QTest::newRow("20000 fill the table") << 20000 << true;
        QTest::newRow("20001 are one too many") << 20001 << false;
    }
    void importTakesUpTo20000Entries() {
        QFETCH(int, count);
        QFETCH(bool, fits);
        const ParsedWordList list = parseWordList(wordListLines(count), kSource);
        if (fits) {
            // value(0) gives an empty string when there are no errors, where errors[0] would be
            // out of range.
            QVERIFY2(list.errors.isEmpty(), qPrintable(list.errors.value(0)));
            // 0 means that no entry is empty. It cannot be mistaken for an entry because numbering
            // starts at 1.
            QCOMPARE(list.table->firstEmptyEntry(), 0);
        } else {
            QCOMPARE(list.errors.size(), 1);
            QVERIFY2(list.errors[0].startsWith(QStringLiteral("list.tsv:20001: more than 20000")),
                     qPrintable(list.errors[0]));
        }
    }

    // Export does not stop at a gap: "Öl" and "Zaun" follow empty entries and are still written.
    // The text list has no way to express a gap, so importing this output would number the three
    // words 1 to 3.
    void exportWritesNonEmptyEntriesInTableOrder() {
        // Entry 2 is empty (a gap) and entry 4 has a hint but no word: both are skipped.
        QByteArray image = imageWith(
            {{"B\xE4r", "Brummt"}, {"", ""}, {"\xD6l", ""}, {"", "verwaist"}, {"Zaun", "Grenze"}});
        const auto table = std::make_unique<WordTable>();
        std::memcpy(table.get(), image.constData(), sizeof(WordTable));
        QCOMPARE(formatWordList(*table), QByteArray("Bär\tBrummt\nÖl\t\nZaun\tGrenze\n"));
    }

    // A length byte can claim more than its field holds. Trusting it would read past the field
    // into the next one, so the word is cut at 10 bytes and the hint at 30.
    void exportReadsLengthBytesAboveCapacityAsCapacity() {
        QByteArray image = imageWith({{"Wort", "Hinweis"}});
        image[0] = static_cast<char>(200);
        image.replace(1, 10, "ABCDEFGHIJ");
        // The hint's length byte follows the word field at offset 11. With 31 read as 30, the 7
        // letters of "Hinweis" are followed by the 23 zero bytes that fill the rest of the field.
        image[11] = static_cast<char>(31);
        const auto table = std::make_unique<WordTable>();
        std::memcpy(table.get(), image.constData(), sizeof(WordTable));
        QCOMPARE(formatWordList(*table),
                 QByteArray("ABCDEFGHIJ\tHinweis") + QByteArray(23, '\0') + QByteArray("\n"));
    }

    // A line break inside a hint would make import see two lines, and a tab would be refused
    // there. Each becomes one space, and a note on err names the entry. The export still counts as
    // a success.
    void exportKeepsEachEntryOnOneLine() {
        const QByteArray image = imageWith({{"Haus", "Erste\nZweite\tDritte"}});
        TempExeDir dir;
        dir.write(QStringLiteral("WordData.dat"), image);
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        QCOMPARE(exportWordListFile(dir.file(QStringLiteral("WordData.dat")), out, err), 0);
        QCOMPARE(out.data(), QByteArray("Haus\tErste Zweite Dritte\n"));
        QVERIFY(err.data().contains("entry 1 holds a tab or line break"));
    }

    void exportOfMissingFileFails() {
        TempExeDir dir;
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        QCOMPARE(exportWordListFile(dir.file(QStringLiteral("WordData.dat")), out, err), 1);
        QVERIFY(out.data().isEmpty());
        QVERIFY(err.data().startsWith("cannot read "));
    }

    // 42 bytes are exactly the first entry. What the file lacks is taken as empty, so the export
    // succeeds and only err mentions the wrong size.
    void exportOfShortFileShowsWhatTheGameReads() {
        TempExeDir dir;
        dir.write(QStringLiteral("WordData.dat"), imageWith({{"Haus", "Dach"}}).left(42));
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        QCOMPARE(exportWordListFile(dir.file(QStringLiteral("WordData.dat")), out, err), 0);
        QCOMPARE(out.data(), QByteArray("Haus\tDach\n"));
        QVERIFY(err.data().contains("has 42 bytes, not 840000"));
    }

    // Runs list to table to list to table. Equal tables alone could hide a loss that happens in
    // the first import, so the exported text is also compared with the shipped list.
    void exportThenImportGivesTheSameFile() {
        const QString shipped = QFINDTESTDATA("../assets/words/words.tsv");
        QVERIFY2(!shipped.isEmpty(), "assets/words/words.tsv not found");
        TempExeDir dir;
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        QCOMPARE(importWordListFile(shipped, dir.file(QStringLiteral("first.dat")), err), 0);
        QCOMPARE(exportWordListFile(dir.file(QStringLiteral("first.dat")), out, err), 0);
        dir.write(QStringLiteral("exported.tsv"), out.data());
        QCOMPARE(importWordListFile(dir.file(QStringLiteral("exported.tsv")),
                                    dir.file(QStringLiteral("second.dat")), err),
                 0);
        const QByteArray first = dir.read(QStringLiteral("first.dat"));
        QCOMPARE(first.size(), 840000);
        QVERIFY(first == dir.read(QStringLiteral("second.dat")));
        QFile source(shipped);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY(out.data() == source.readAll()); // the shipped list is already in export form
        // One err buffer collects the output of all three calls, so a note from any of them fails
        // the test here.
        QVERIFY2(err.data().isEmpty(), err.data().constData());
    }

    // As with the import rows, each image may have only one problem. The patched rows start from
    // the clean image and change just the bytes they are about.
    void checkFindsProblem_data() {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QString>("problem");

        const QByteArray clean = imageWith({{"Haus", "Dach"}, {"B\xE4r", "Tier"}, {"Zaun", ""}});
        // Entry 2 has a hint but no word and still counts as empty. The problem is reported at the
        // first word behind the gap, not at the gap. Empty entries after the last word are no
        // problem, as the clean image shows.
        QTest::newRow("gap")
            << imageWith({{"Haus", "Dach"}, {"", "leer"}, {"", ""}, {"Zaun", ""}})
            << "entry 4: entries 2 to 3 are empty, so this word and all after it are "
               "never played";
        QTest::newRow("one-entry gap")
            << imageWith({{"", "leer"}, {"Zaun", ""}}) << "entry 2: entry 1 is empty";
        // The literal is split because "e" is a hexadecimal digit and would otherwise be read as
        // part of the \xDF escape.
        QTest::newRow("sharp s")
            << imageWith({{"Stra\xDF"
                           "e",
                           "Weg"}})
            << "entry 1: the word \"Straße\" holds \"ß\" (U+00DF), which has no "
               "letter tile";
        QTest::newRow("question mark from a lossy conversion")
            << imageWith({{"Ha?s", ""}}) << "entry 1: the word \"Ha?s\" holds \"?\"";
        QTest::newRow("exact duplicate") << imageWith({{"Haus", "a"}, {"Baum", "b"}, {"Haus", "c"}})
                                         << "entry 3: the word \"Haus\" repeats entry 1";
        QTest::newRow("duplicate in other case")
            << imageWith({{"Haus", "a"}, {"HAUS", "b"}})
            << "entry 2: the word \"HAUS\" differs from entry 1 (\"Haus\") only in case";
        QTest::newRow("duplicate with small umlaut")
            << imageWith({{"\xD6l", "a"}, {"\xF6l", "b"}})
            << "entry 2: the word \"öl\" differs from entry 1";
        QByteArray longWord = clean;
        // Offset 42 is the word length byte of entry 2. All ten word bytes are then filled with
        // letters, so that the length byte stays the only fault.
        longWord[42] = 11;
        longWord.replace(43, 10, "Zaunpfahls"); // read as its first 10 characters
        QTest::newRow("word length byte 11")
            << longWord << "entry 2: the length byte of the word is 11, above 10";
        QByteArray longHint = clean;
        // Offset 11 is the hint length byte of entry 1. The hint field behind it is filled
        // completely, so no zero bytes are left in the part that is read.
        longHint[11] = 31;
        longHint.replace(12, 30, QByteArray(30, 'h')); // read as its first 30 characters
        QTest::newRow("hint length byte 31")
            << longHint << "entry 1: the length byte of the hint is 31, above 30";
        QByteArray emptyWithLongHint = clean;
        // Entry 4 starts at 3 * 42 and its hint length byte lies 11 further on. The entry has no
        // word, so this shows that length bytes are checked in unused entries too. The cast is
        // needed because 255 does not fit a signed char.
        emptyWithLongHint[3 * 42 + 11] = static_cast<char>(255);
        QTest::newRow("hint length byte of an empty entry")
            << emptyWithLongHint << "entry 4: the length byte of the hint is 255, above 30";
        QTest::newRow("control character in a hint")
            << imageWith({{"Haus", "Erste\nZweite"}})
            << "entry 1: the hint holds the control character U+000A";
        // 100 bytes cover two whole entries (84 bytes) and the first 16 bytes of the third, enough
        // for "Zaun" and its hint length of 0. All three words are still read, and the size
        // remains the only problem.
        QTest::newRow("short file")
            << clean.left(100) << "the file has 100 bytes; a word file has exactly 840000";
        QTest::newRow("long file") << clean + "x"
                                   << "the file has 840001 bytes; a word file has exactly 840000";
        // With no bytes at all every entry counts as empty, and an empty table brings no further
        // problem besides the size.
        QTest::newRow("empty file") << QByteArray() << "the file has 0 bytes";
    }
    void checkFindsProblem() {
        QFETCH(QByteArray, image);
        QFETCH(QString, problem);

        const WordFileCheck check = checkWordFile(image);
        QVERIFY2(check.problems.size() == 1, qPrintable(check.problems.join('\n')));
        QVERIFY2(check.problems[0].startsWith(problem), qPrintable(check.problems[0]));

        TempExeDir dir;
        dir.write(QStringLiteral("WordData.dat"), image);
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        // Any problem makes the exit code 1. The findings go to out, since they are the result of
        // the check; err is where a file that cannot be read is reported.
        QCOMPARE(checkWordListFile(dir.file(QStringLiteral("WordData.dat")), out, err), 1);
        QVERIFY(QString::fromUtf8(out.data()).contains(problem));
    }

    void checkPassesCleanFile() {
        TempExeDir dir;
        dir.write(QStringLiteral("WordData.dat"),
                  imageWith({{"Haus", "Dach"}, {"B\xE4r", "Tier"}, {"Zaun", ""}}));
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        QCOMPARE(checkWordListFile(dir.file(QStringLiteral("WordData.dat")), out, err), 0);
        QVERIFY2(out.data().endsWith(": 3 words, no problems\n"), out.data().constData());
    }

    // Words laid with the same tiles, as the tiles see them: small letters upper-cased, an
    // umlaut its own tile. A duplicate or an unplayable word is a problem of its own.
    void checkWarnsOfAnagrams_data() {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QStringList>("warnings");
        const QString sameTiles = QStringLiteral(
            " are laid with the same tiles; laying one of them for another is answered as wrong");
        // All three words use A, E, L, M and P once, so they form one warning rather than one for
        // each pair.
        QTest::newRow("three words")
            << imageWith({{"Ampel", "a"}, {"Haus", "b"}, {"Lampe", "c"}, {"Palme", "d"}})
            << QStringList{"\"Ampel\" (entry 1), \"Lampe\" (entry 3) and \"Palme\" (entry 4)" +
                           sameTiles};
        QTest::newRow("small and capital letters")
            << imageWith({{"Rot", "a"}, {"tor", "b"}})
            << QStringList{"\"Rot\" (entry 1) and \"tor\" (entry 2)" + sameTiles};
        QTest::newRow("small and capital umlauts")
            << imageWith({{"\xC4ste", "a"},
                          {"s\xE4"
                           "te",
                           "b"}})
            << QStringList{"\"Äste\" (entry 1) and \"säte\" (entry 2)" + sameTiles};
        // The group of "Lauf" is complete at entry 3, before that of "Wein" at entry 4. The order
        // follows the first member of each group, so "Wein" still comes first.
        QTest::newRow("two groups in the order of their first word")
            << imageWith({{"Wein", "a"}, {"Lauf", "b"}, {"faul", "c"}, {"Wien", "d"}})
            << QStringList{"\"Wein\" (entry 1) and \"Wien\" (entry 4)" + sameTiles,
                           "\"Lauf\" (entry 2) and \"faul\" (entry 3)" + sameTiles};
        QTest::newRow("an umlaut is not its vowel")
            << imageWith({{"B\xE4r", "a"}, {"Bar", "b"}}) << QStringList{};
        QTest::newRow("a repeated word is a duplicate, not an anagram")
            << imageWith({{"Haus", "a"}, {"haus", "b"}, {"Haus", "c"}}) << QStringList{};
        // "Maß" and "ßam" have the same characters, but "ß" has no tile, so neither word can be
        // laid and no warning is due. They are reported as problems instead, which this test does
        // not look at. The literal is split because "a" is a hexadecimal digit.
        QTest::newRow("an unplayable word lays no tiles") << imageWith({{"Ma\xDF", "a"},
                                                                        {"\xDF"
                                                                         "am",
                                                                         "b"}})
                                                          << QStringList{};
        QTest::newRow("words behind a gap count too")
            << imageWith({{"Insel", "a"}, {"", ""}, {"Linse", "b"}})
            << QStringList{"\"Insel\" (entry 1) and \"Linse\" (entry 3)" + sameTiles};
    }
    void checkWarnsOfAnagrams() {
        QFETCH(QByteArray, image);
        QFETCH(QStringList, warnings);
        QCOMPARE(checkWordFile(image).warnings, warnings);
    }

    // A player's own list may want its anagrams: the check names them and still passes.
    void anagramsDoNotFailTheCheck() {
        TempExeDir dir;
        dir.write(QStringLiteral("WordData.dat"),
                  imageWith({{"Nebel", "a"}, {"Haus", "b"}, {"leben", "c"}}));
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        // Warnings leave the exit code at 0; only problems raise it to 1.
        QCOMPARE(checkWordListFile(dir.file(QStringLiteral("WordData.dat")), out, err), 0);
        const QString path = dir.file(QStringLiteral("WordData.dat"));
        // Compares the whole output, so it also fixes the order: the warning comes first and the
        // summary with the counts last.
        QCOMPARE(QString::fromUtf8(out.data()),
                 path +
                     ": warning: \"Nebel\" (entry 1) and \"leben\" (entry 3) are laid with "
                     "the same tiles; laying one of them for another is answered as wrong\n" +
                     path + ": 3 words, no problems, 1 warnings\n");
    }

    // The second argument gives the size of the file apart from the bytes passed in. 5 << 30 is
    // 5368709120, which is beyond 32 bits, so the value is made a qint64 before the shift. The
    // words in the bytes that were passed are still counted.
    void checkReadsOnlyTheStartOfAHugeFile() {
        // The size comes from the file, not from what was read.
        const WordFileCheck check = checkWordFile(imageWith({{"Haus", ""}}), qint64(5) << 30);
        QCOMPARE(check.problems,
                 QStringList{QStringLiteral(
                     "the file has 5368709120 bytes; a word file has exactly 840000")});
        QCOMPARE(check.words, 1);
    }

    void checkOfMissingFileFails() {
        TempExeDir dir;
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        QCOMPARE(checkWordListFile(dir.file(QStringLiteral("WordData.dat")), out, err), 1);
        QVERIFY(err.data().startsWith("cannot read "));
    }

    void builtToolRunsEachCommand() {
        if (!QFileInfo(builtTool()).isExecutable())
            QSKIP("mirelo-words is not built beside the tests");
        TempExeDir dir;
        const QByteArray list = "Bär\tBrummt im Wald\nÖl\t\n";
        dir.write(QStringLiteral("list.tsv"), list);
        // Starts the tool and returns its exit code, or -1 if it fails to start or is not done
        // within 30 seconds; no test expects -1, so either case fails the comparison. Pass out or
        // err only where the text matters: each call replaces the previous content.
        auto run = [&](const QStringList& args, QByteArray* out = nullptr,
                       QByteArray* err = nullptr) {
            QProcess tool;
            tool.start(builtTool(), args);
            if (!tool.waitForFinished(30000))
                return -1;
            if (out)
                *out = tool.readAllStandardOutput();
            if (err)
                *err = tool.readAllStandardError();
            return tool.exitCode();
        };
        const QString dat = dir.file(QStringLiteral("WordData.dat"));
        QByteArray out;
        QByteArray err;

        // Four ways to call the tool wrongly: no command, a missing target, one argument too many
        // and an unknown command. All must give the usage exit code, which keeps them apart from a
        // command that ran and failed with 1.
        QCOMPARE(run({}, nullptr, &err), kUsageExitCode);
        QVERIFY(err.startsWith("usage: mirelo-words"));
        QCOMPARE(run({QStringLiteral("import"), dir.file(QStringLiteral("list.tsv"))}),
                 kUsageExitCode);
        QCOMPARE(run({QStringLiteral("export"), dat, dat}), kUsageExitCode);
        QCOMPARE(run({QStringLiteral("remove"), dat}), kUsageExitCode);

        QCOMPARE(run({QStringLiteral("import"), dir.file(QStringLiteral("list.tsv")), dat}), 0);
        QCOMPARE(QFileInfo(dat).size(), 840000);
        QCOMPARE(run({QStringLiteral("export"), dat}, &out), 0);
        // Holds byte for byte because the list is already written the way export writes it: plain
        // line feeds, no blank lines, and a tab even after a word without a hint.
        QCOMPARE(out, list);
        QCOMPARE(run({QStringLiteral("check"), dat}, &out), 0);

        dir.write(QStringLiteral("bad.tsv"), "Straße\tWeg\n");
        QCOMPARE(run({QStringLiteral("import"), dir.file(QStringLiteral("bad.tsv")), dat}, nullptr,
                     &err),
                 1);
        QVERIFY(err.contains("bad.tsv:1: the word \"Straße\""));
        // Reads the table back through the tool, replacing what the check left in out.
        QCOMPARE(run({QStringLiteral("export"), dat}, &out), 0);
        QCOMPARE(out, list); // the failed import left the file alone
    }
};

// Creates a QCoreApplication, which applicationDirPath() in builtTool needs, but no GUI, so the
// tests run without a display. The include after it brings in the generated code for the Q_OBJECT
// class defined in this source file.
QTEST_GUILESS_MAIN(WordToolTest)
#include "tst_word_tool.moc"
