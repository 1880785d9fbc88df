// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score table: who gets in, where, and what Rekorde.dat holds afterwards.
#include <QDir>
#include <QTest>
#include <climits>
#include <cstring>

#include "Fixtures.h"
#include "ScoreTable.h"

namespace {

using Points = QVector<int>;

const QByteArray kNewName = "Neu";
// Ten characters fill the date field exactly, so nothing of an older date remains behind it.
const QByteArray kToday = "24.12.2025";

// The raw bytes include the length bytes, the characters behind a short text and the alignment, so
// comparing images also finds changes that the texts and points don't show.
QByteArray imageOf(const ScoreTable& table) {
    return QByteArray(reinterpret_cast<const char*>(&table), sizeof table);
}

// Rank r holds "Spieler<r>", a date of its own and the given points.
ScoreTable tableWith(const Points& points) {
    // Zeroed first, so that the bytes no text covers have a known value when images are compared.
    ScoreTable table{};
    for (int rank = 1; rank <= kScoreRanks; ++rank) {
        // The longest name, "Spieler10", has 9 characters and fits the ten-character field uncut.
        // Different names and dates let a moved entry be recognised even where points are equal.
        table[rank].Name.assign("Spieler" + QByteArray::number(rank));
        table[rank].Date.assign(QByteArray::number(rank).rightJustified(2, '0') + ".03.2024");
        // value() gives 0 for a rank the list doesn't reach.
        table[rank].Points = points.value(rank - 1);
    }
    return table;
}

Points pointsOf(const ScoreTable& table) {
    Points points;
    for (int rank = 1; rank <= kScoreRanks; ++rank)
        points << table[rank].Points;
    return points;
}

// A 28-byte record as the file holds it, with the given bytes for the unused places.
QByteArray recordBytes(const QByteArray& nameChars, int nameLength, const QByteArray& dateChars,
                       int dateLength, qint32 points, QByteArray alignment = QByteArray(2, '\0')) {
    // Byte 0 is the name's length, 1 to 10 its characters, 11 the date's length, 12 to 21 its
    // characters, 22 and 23 alignment, 24 to 27 the points. The lengths are passed apart from the
    // characters, so a test can describe leftovers behind a short text or a length that is too
    // big. The characters must not exceed ten, or they would run into the next field.
    QByteArray record(28, '\0');
    record[0] = static_cast<char>(nameLength);
    record.replace(1, nameChars.size(), nameChars);
    record[11] = static_cast<char>(dateLength);
    record.replace(12, dateChars.size(), dateChars);
    record.replace(22, 2, alignment);
    // Lowest byte first. The cast to unsigned keeps the bit pattern of negative points: -5 becomes
    // FB FF FF FF.
    for (int i = 0; i < 4; ++i)
        record[24 + i] = static_cast<char>((static_cast<quint32>(points) >> (8 * i)) & 0xFF);
    return record;
}

} // namespace

// Checks the table at two levels: the ranks, names and dates that insertion leaves in memory, and
// the exact 280 bytes, ten records of 28, that go to and from Rekorde.dat. The file tests work in
// a TempExeDir of their own, so no slot sees the file of another.
class ScoreTableTest : public QObject {
    Q_OBJECT
  private slots:
    void insertion_data() {
        QTest::addColumn<Points>("before");
        QTest::addColumn<int>("score");
        // Kept apart from the rank because the two answers can differ: in the last row the score
        // doesn't qualify and is still placed.
        QTest::addColumn<bool>("qualifies");
        QTest::addColumn<int>("rank"); // 0: not placed
        QTest::addColumn<Points>("after");

        const Points falling = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
        const Points zeros(10, 0);
        // Rank 2 is the first whose points are not above 80. The older 80s move to ranks 3 and 4,
        // and the 1 of rank 10 drops out.
        QTest::newRow("80 goes above both older 80s")
            << Points{100, 80, 80, 50, 40, 30, 20, 10, 5, 1} << 80 << true << 2
            << Points{100, 80, 80, 80, 50, 40, 30, 20, 10, 5};
        // The points look the same before and after. It is the name and date at rank 10 that show
        // the replacement.
        QTest::newRow("equal to rank 10 overwrites it") << falling << 10 << true << 10 << falling;
        QTest::newRow("one below rank 10") << falling << 9 << false << 0 << falling;
        QTest::newRow("new best") << falling << 150 << true << 1
                                  << Points{150, 100, 90, 80, 70, 60, 50, 40, 30, 20};
        QTest::newRow("zero against an all-zero table") << zeros << 0 << true << 1 << zeros;
        QTest::newRow("negative against an all-zero table") << zeros << -1 << false << 0 << zeros;
        // -1 to -4 are above -5 and rank 5 equals it, so the new score goes there, the older -5
        // moves to rank 6 and -10 drops out.
        QTest::newRow("negative ranks compare signed")
            << Points{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10} << -5 << true << 5
            << Points{-1, -2, -3, -4, -5, -5, -6, -7, -8, -9};
        // Rank 1 compares INT_MIN with INT_MAX, where a comparison by subtraction would overflow.
        // Rank 10 is equal, and equal is enough.
        QTest::newRow("lowest possible score against the lowest rank")
            << Points{INT_MAX, 0, 0, 0, 0, 0, 0, 0, 0, INT_MIN} << INT_MIN << true << 10
            << Points{INT_MAX, 0, 0, 0, 0, 0, 0, 0, 0, INT_MIN};
        // Files out of order are used as they are: qualification asks rank 10 only,
        // insertion takes the first rank the score reaches.
        QTest::newRow("out of order: first rank reached wins")
            << Points{50, 10, 90, 80, 70, 60, 40, 30, 20, 10} << 60 << true << 1
            << Points{60, 50, 10, 90, 80, 70, 60, 40, 30, 20};
        // 5 is below the 10 of rank 10 and doesn't qualify, but it reaches the 1 of rank 1.
        // InsertScore places it all the same, so it doesn't ask ScoreQualifies itself.
        QTest::newRow("out of order: rank 10 alone decides qualification")
            << Points{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 5 << false << 1
            << Points{5, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    }

    void insertion() {
        QFETCH(Points, before);
        QFETCH(int, score);
        QFETCH(bool, qualifies);
        QFETCH(int, rank);
        QFETCH(Points, after);

        const ScoreTable old = tableWith(before);
        ScoreTable table = old;
        // Asked before the insertion, which changes the points at rank 10.
        QCOMPARE(ScoreQualifies(table, score), qualifies);
        QCOMPARE(InsertScore(table, kNewName, score, kToday), rank != 0);
        QCOMPARE(pointsOf(table), after);
        if (rank == 0) {
            // A score that isn't placed must leave the table alone down to the unused bytes.
            QCOMPARE(imageOf(table), imageOf(old));
            return;
        }
        for (int r = 1; r <= kScoreRanks; ++r) {
            if (r == rank) {
                QCOMPARE(table[r].Name.bytes(), kNewName);
                QCOMPARE(table[r].Date.bytes(), kToday);
            } else {
                // Ranks above the new one keep their entry and ranks below take the one from the
                // place before. The old rank 10 is expected nowhere. Names and dates are compared
                // as texts, because the bytes behind a short text belong to the place.
                const ScoreEntry& expected = r < rank ? old[r] : old[r - 1];
                QCOMPARE(table[r].Name.bytes(), expected.Name.bytes());
                QCOMPARE(table[r].Date.bytes(), expected.Date.bytes());
            }
        }
    }

    void textsAreCutToTen_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QByteArray>("storedName");
        QTest::addColumn<QByteArray>("storedDate");
        QTest::newRow("ten fit") << QByteArray("Maximilian") << QByteArray("24.12.2025")
                                 << QByteArray("Maximilian") << QByteArray("24.12.2025");
        // The cut is made by count, not at a word's end: "Mittwoch, " keeps its comma and space to
        // make ten.
        QTest::newRow("longer lose their tail")
            << QByteArray("Maximilian Mustermann") << QByteArray("Mittwoch, 24. Dezember 2025")
            << QByteArray("Maximilian") << QByteArray("Mittwoch, ");
        QTest::newRow("empty name")
            << QByteArray() << QByteArray("1.2.25") << QByteArray() << QByteArray("1.2.25");
    }

    void textsAreCutToTen() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, date);
        QFETCH(QByteArray, storedName);
        QFETCH(QByteArray, storedDate);
        ScoreTable table{};
        // Against a zeroed table 7 points go to rank 1, where the checks below look.
        QVERIFY(InsertScore(table, name, 7, date));
        // The length byte is checked by itself because bytes() reads a length above ten as ten and
        // would hide a wrong one.
        QCOMPARE(int(table[1].Name.length), storedName.size());
        QCOMPARE(table[1].Name.bytes(), storedName);
        QCOMPARE(int(table[1].Date.length), storedDate.size());
        QCOMPARE(table[1].Date.bytes(), storedDate);
    }

    // Without a file the zeroed table stays as it is, and 0 points reach its rank 1. The whole
    // table is written, not just the new entry: 28 bytes for Anna and 252 zero bytes.
    void firstGameWithoutFileCreatesIt() {
        TempExeDir dir;
        ScoreTable table{};
        ReadScoreFile(table, dir.path());
        QVERIFY(ScoreQualifies(table, 0));
        QVERIFY(InsertScore(table, "Anna", 0, kToday));
        QVERIFY(WriteScoreFile(table, dir.path()));
        const QByteArray bytes = dir.read(QStringLiteral("Rekorde.dat"));
        QCOMPARE(bytes.size(), 280);
        QCOMPARE(bytes.left(28), recordBytes("Anna", 4, kToday, 10, 0));
        QCOMPARE(bytes.mid(28), QByteArray(252, '\0'));
    }

    void shortenedTextsKeepTheOldCharactersInTheFile() {
        TempExeDir dir;
        ScoreTable table{};
        table[1].Name.assign("Bo");
        table[1].Date.assign("1.1.25");
        table[1].Points = 50;
        table[2].Name.assign("Alexandrin");
        table[2].Date.assign("24.12.2024");
        table[2].Points = 40;
        // 60 goes to rank 1, "Bo" moves to rank 2 and "Alexandrin" to rank 3. Moving a text copies
        // its length and the characters it counts, and leaves the rest of the place alone.
        QVERIFY(InsertScore(table, "Eva", 60, kToday));
        QVERIFY(WriteScoreFile(table, dir.path()));

        const QByteArray bytes = dir.read(QStringLiteral("Rekorde.dat"));
        QCOMPARE(bytes.size(), 280);
        QCOMPARE(bytes.mid(0, 28), recordBytes("Eva", 3, kToday, 10, 60));
        // "Bo" moved onto "Alexandrin": the tail of the longer name stays behind it.
        QCOMPARE(bytes.mid(28, 28), recordBytes("Boexandrin", 2, "1.1.252024", 6, 50));
        QCOMPARE(bytes.mid(56, 28), recordBytes("Alexandrin", 10, "24.12.2024", 10, 40));
        // Ranks 4 to 10 were empty and receive empty entries, so they stay zero.
        QCOMPARE(bytes.mid(84), QByteArray(280 - 84, '\0'));

        ScoreTable reread{};
        ReadScoreFile(reread, dir.path());
        // The length byte ends the text, so the leftover "exandrin" doesn't show when the file is
        // read again.
        QCOMPARE(reread[2].Name.bytes(), QByteArray("Bo"));
        QCOMPARE(reread[2].Date.bytes(), QByteArray("1.1.25"));
    }

    void alignmentBytesStayInPlace() {
        // They belong to the place in the file, not to the result that moves down.
        TempExeDir dir;
        QByteArray file;
        // Each record gets an alignment pair of its own, from A1 A1 at rank 1 to AA AA at rank 10,
        // so a pair that moved along with its entry would be noticed.
        for (int rank = 1; rank <= kScoreRanks; ++rank)
            file += recordBytes("N" + QByteArray::number(rank), 2, "D", 1, 100 - rank,
                                QByteArray(2, static_cast<char>(0xA0 + rank)));
        dir.write(QStringLiteral("Rekorde.dat"), file);

        ScoreTable table{};
        ReadScoreFile(table, dir.path());
        // 1000 points go to rank 1 and push down the other entries, the case in which the pairs
        // could be carried along.
        QVERIFY(InsertScore(table, kNewName, 1000, kToday));
        QVERIFY(WriteScoreFile(table, dir.path()));
        const QByteArray written = dir.read(QStringLiteral("Rekorde.dat"));
        QCOMPARE(written.size(), 280);
        for (int rank = 1; rank <= kScoreRanks; ++rank)
            QCOMPARE(written.mid(28 * (rank - 1) + 22, 2), file.mid(28 * (rank - 1) + 22, 2));
        QCOMPARE(written.mid(28 + 1, 2), QByteArray("N1")); // the rest did move
    }

    void readReplacesWhatTheFileHolds_data() {
        QTest::addColumn<int>("fileSize"); // -1: no file
        QTest::newRow("no file") << -1;
        QTest::newRow("0 bytes") << 0;
        QTest::newRow("100 bytes") << 100;
        QTest::newRow("280 bytes") << 280;
        QTest::newRow("300 bytes") << 300;
    }

    // The bytes the file has replace the start of the table and the rest keeps its old value. A
    // file of 100 bytes ends inside the fourth record, so the cut isn't made at whole records.
    void readReplacesWhatTheFileHolds() {
        QFETCH(int, fileSize);
        TempExeDir dir;
        QByteArray file(qMax(fileSize, 0), '\0');
        // Steps of 7 give neighbouring bytes different values, so bytes read to a wrong place
        // would show.
        for (int i = 0; i < file.size(); ++i)
            file[i] = static_cast<char>(i * 7 + 3);
        if (fileSize >= 0)
            dir.write(QStringLiteral("Rekorde.dat"), file);

        ScoreTable table;
        // The fill marks the bytes the read leaves alone. A zeroed table couldn't tell them from
        // zeros written by the read.
        std::memset(static_cast<void*>(&table), 0x5A, sizeof table); // a trivially copyable image
        ReadScoreFile(table, dir.path());

        // -1 for no file becomes 0, and 300 becomes 280: what a longer file holds past the table
        // is ignored.
        const int replaced = qBound(0, fileSize, 280);
        const QByteArray image = imageOf(table);
        QCOMPARE(image.left(replaced), file.left(replaced));
        QCOMPARE(image.mid(replaced), QByteArray(280 - replaced, '\x5A'));
    }

    void lengthByteAboveTenReadsAsTen() {
        TempExeDir dir;
        // Both lengths are too big, 200 for the name and 11 for the date. Taken as they stand,
        // they would run past the ten characters into the fields behind them.
        QByteArray file = recordBytes("ABCDEFGHIJ", 200, "0123456789", 11, 77);
        file += recordBytes("Kurz", 4, "1.1.25", 6, 10);
        // Filled up to ten records, so the read replaces the whole table.
        file.resize(280, '\0');
        dir.write(QStringLiteral("Rekorde.dat"), file);

        ScoreTable table{};
        ReadScoreFile(table, dir.path());
        QCOMPARE(table[1].Name.bytes(), QByteArray("ABCDEFGHIJ"));
        QCOMPARE(table[1].Date.text(), QStringLiteral("0123456789"));
        // The neighbouring field is not read as part of the text.
        QCOMPARE(table[1].Name.text().size(), 10);

        // Moving down writes it back as a proper length.
        QVERIFY(InsertScore(table, kNewName, 100, kToday));
        QVERIFY(WriteScoreFile(table, dir.path()));
        const QByteArray written = dir.read(QStringLiteral("Rekorde.dat"));
        // The entry has moved to rank 2 with both lengths now 10. Its ten characters cover "Kurz"
        // and the old date completely, so no leftovers are expected.
        QCOMPARE(written.mid(28, 28), recordBytes("ABCDEFGHIJ", 10, "0123456789", 10, 77));
    }

    void writtenFileIsTheTableImage() {
        TempExeDir dir;
        // Writing has to shorten the file: without that, 20 of the old bytes would remain behind
        // the 280 new ones.
        dir.write(QStringLiteral("Rekorde.dat"), QByteArray(300, 'x')); // an older, longer file
        ScoreTable table{};
        // setText takes Unicode text and stores one byte per character here, ö as 0xF6, so the
        // length is 4.
        table[1].Name.setText(QStringLiteral("Jörg"));
        table[1].Date.assign("05.03.2026");
        table[1].Points = -5;
        QVERIFY(WriteScoreFile(table, dir.path()));
        const QByteArray bytes = dir.read(QStringLiteral("Rekorde.dat"));
        QCOMPARE(bytes.size(), 280);
        QCOMPARE(bytes.left(28), recordBytes("J\xF6rg", 4, "05.03.2026", 10, -5));
        // Spelled out by hand, so the byte order of the points doesn't rest on recordBytes alone.
        QCOMPARE(bytes.mid(24, 4), QByteArray("\xFB\xFF\xFF\xFF", 4));
        QCOMPARE(bytes.mid(28), QByteArray(252, '\0'));
    }

    // The folder doesn't exist, and writing must report that instead of creating it. The read that
    // follows finds no file either, so the table must keep its exact image through both calls.
    void unwritableFolderLeavesTableAndReportsFailure() {
        TempExeDir dir;
        const QString missing = dir.path() + QStringLiteral("fehlt/");
        ScoreTable table = tableWith({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
        const QByteArray before = imageOf(table);
        QVERIFY(!WriteScoreFile(table, missing));
        QVERIFY(!QFile::exists(missing + QStringLiteral("Rekorde.dat")));
        ReadScoreFile(table, missing); // nothing to read either
        QCOMPARE(imageOf(table), before);
    }
};

QTEST_GUILESS_MAIN(ScoreTableTest)
#include "tst_score_table.moc"
