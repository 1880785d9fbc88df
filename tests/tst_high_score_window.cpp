// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score window: what its 30 cells show, where they sit, and that the main
// window always gets its input back.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <climits>
#include <memory>

#include "Controls.h"
#include "Fixtures.h"
#include "GameState.h"
#include "TForm2.h"
#include "TForm3.h"

namespace {

// Gives a test its own directory, game state, main window and high-score form. A test writes
// Rekorde.dat into the directory, open() loads it into the score table and shows the form, and
// row() or rows() read the captions back as text to compare. The form is declared last because its
// initialiser uses the state, the cues and the main window, and so it is also destroyed before
// them.
struct WindowFixture {
    TempExeDir dir;
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    RecordingCues cues;
    ScriptedDialogs dialogs;
    QWidget mainWindow;
    TForm3 form{*state, cues, &mainWindow};

    WindowFixture() {
        // Must be set before open(), which passes this directory to ReadScoreFile; it is where the
        // tests put Rekorde.dat.
        state->ExeDir = dir.path();
        mainWindow.resize(550, 450);
        mainWindow.show();
    }

    // What "Bestenliste zeigen" does: reread the file, then show the window.
    void open() {
        ReadScoreFile(state->ScoreTable, state->ExeDir);
        form.HS_Anzeigen();
    }

    TPanel* cell(int index) {
        return form.findChild<TPanel*>(QStringLiteral("ScoreCell%1").arg(index));
    }

    // One row as shown: "name | date | points".
    QString row(int rank) {
        // The cells are numbered column by column: 1 to 10 names, 11 to 20 dates, 21 to 30 points.
        // Rank 3 therefore reads cells 3, 13 and 23.
        return cell(rank)->Caption() + QStringLiteral(" | ") + cell(10 + rank)->Caption() +
               QStringLiteral(" | ") + cell(20 + rank)->Caption();
    }
    QStringList rows() {
        QStringList all;
        for (int rank = 1; rank <= 10; ++rank)
            all << row(rank);
        return all;
    }

    void clickAt(QWidget* window, QWidget* target) {
        // The click goes to the native window, not straight to the widget, so Qt picks the
        // receiver by position, as with a real mouse. The centre must be in window coordinates for
        // that, and the window must have been shown, as windowHandle() is null before.
        const QPoint at = target->mapTo(window, target->rect().center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    }
};

// Builds one 28-byte record: the name's length at 0 and its bytes from 1, the date's length at 11
// and its bytes from 12, the points at 24 to 27. A name may have at most 10 bytes and a date at
// most 12, or they run into the next field.
QByteArray recordBytes(const QByteArray& name, const QByteArray& date, qint32 points) {
    QByteArray record(28, '\0');
    record[0] = static_cast<char>(name.size());
    // Replaces as many bytes as it inserts, so the record keeps its 28 bytes and the later offsets
    // stay right.
    record.replace(1, name.size(), name);
    record[11] = static_cast<char>(date.size());
    record.replace(12, date.size(), date);
    // Lowest byte first. The unsigned cast keeps the bit pattern of negative points: -5 becomes FB
    // FF FF FF.
    for (int i = 0; i < 4; ++i)
        record[24 + i] = static_cast<char>((static_cast<quint32>(points) >> (8 * i)) & 0xFF);
    return record;
}

// Ranks 1 to 10 with names prefix0 to prefix9 and points 100, 90, ... 10.
QByteArray fileOf(const QByteArray& prefix, const QByteArray& date) {
    QByteArray file;
    for (int rank = 1; rank <= 10; ++rank)
        file += recordBytes(prefix + QByteArray::number(rank - 1), date, 110 - 10 * rank);
    return file;
}

// The rows that a file from fileOf() must show, in the format of row(): rank 1 of "Alt" is "Alt0 |
// 01.01.2020 | 100". The points formula must stay the same in both.
QStringList rowsOf(const QString& prefix, const QString& date) {
    QStringList rows;
    for (int rank = 1; rank <= 10; ++rank)
        rows << QStringLiteral("%1%2 | %3 | %4")
                    .arg(prefix)
                    .arg(rank - 1)
                    .arg(date)
                    .arg(110 - 10 * rank);
    return rows;
}

} // namespace

class HighScoreWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void withoutAnyRecordEveryRowShowsZero() {
        WindowFixture f;
        f.open();
        QCOMPARE(f.rows(), QStringList(10, QStringLiteral(" |  | 0")));
        QVERIFY(f.form.isVisible());
        QVERIFY(!f.mainWindow.isEnabled());
        // Disabling a widget disables its child widgets too, but not separate windows, so the form
        // must be a window of its own to stay usable.
        QVERIFY(f.form.isWindow() && f.form.isEnabled());
    }

    void newRecordShowsAtItsRank() {
        WindowFixture f;
        f.dir.write(QStringLiteral("Rekorde.dat"), fileOf("Alt", "01.01.2020"));
        ReadScoreFile(f.state->ScoreTable, f.state->ExeDir); // the game end
        // Falls between rank 5 with 60 points and rank 6 with 50.
        f.state->Score = 55;
        TForm2 dialog(*f.state, f.cues, f.dialogs, &f.mainWindow,
                      [] { return QByteArray("24.12.2025"); });
        dialog.Eintragen();
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("Edit1")),
                         QStringLiteral("Neu"));
        f.clickAt(&dialog, dialog.findChild<QPushButton*>(QStringLiteral("Button1")));
        QVERIFY(f.mainWindow.isEnabled());

        // Rereads the file, so the new row shows only if the dialog has stored it there.
        f.open();
        QStringList expected = rowsOf(QStringLiteral("Alt"), QStringLiteral("01.01.2020"));
        // Index 5 is rank 6; the old ranks 6 to 10 move down, and the last, Alt9 with 10 points,
        // drops out.
        expected.insert(5, QStringLiteral("Neu | 24.12.2025 | 55"));
        expected.removeLast();
        QCOMPARE(f.rows(), expected);
    }

    void pointsAsPlainDecimal_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("shown");
        QTest::newRow("negative") << -5 << "-5";
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("no grouping") << 1234567 << "1234567";
        QTest::newRow("lowest") << INT_MIN << "-2147483648";
        QTest::newRow("highest") << INT_MAX << "2147483647";
    }

    void pointsAsPlainDecimal() {
        QFETCH(int, points);
        QFETCH(QString, shown);
        // A German locale would group thousands with dots; the window must not.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        WindowFixture f;
        f.dir.write(QStringLiteral("Rekorde.dat"), recordBytes("Max", "1.1.26", points));
        f.open();
        // The default locale belongs to the whole process. It is restored before the comparison,
        // because a failing QCOMPARE returns at once and would leave the later tests with the
        // German one.
        QLocale::setDefault(before);
        QCOMPARE(f.row(1), QStringLiteral("Max | 1.1.26 | ") + shown);
    }

    void textsShowTheirWindows1252Characters() {
        WindowFixture f;
        // Byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells
        // the two decodings apart.
        f.dir.write(QStringLiteral("Rekorde.dat"), recordBytes("J\xF6rg \x80", "\xE4\xF6\xFC", 3));
        f.open();
        QCOMPARE(f.row(1), QStringLiteral("Jörg € | äöü | 3"));
    }

    void eachOpeningRereadsTheFile() {
        WindowFixture f;
        f.dir.write(QStringLiteral("Rekorde.dat"), fileOf("Alt", "01.01.2020"));
        f.open();
        f.form.Button1Click();
        f.dir.write(QStringLiteral("Rekorde.dat"), fileOf("Neu", "02.02.2022"));
        f.open();
        QCOMPARE(f.rows(), rowsOf(QStringLiteral("Neu"), QStringLiteral("02.02.2022")));
        f.form.Button1Click();

        // Deleted: the table in memory is shown.
        QVERIFY(QFile::remove(f.dir.file(QStringLiteral("Rekorde.dat"))));
        f.open();
        QCOMPARE(f.rows(), rowsOf(QStringLiteral("Neu"), QStringLiteral("02.02.2022")));
    }

    void interessantClosesAndUnlocks() {
        WindowFixture f;
        f.open();
        f.clickAt(&f.form, f.form.findChild<QPushButton*>(QStringLiteral("Button1")));
        QCOMPARE(f.cues.played, QVector<Cue>{Cue::Button});
        QVERIFY(!f.form.isVisible());
        QVERIFY(f.mainWindow.isEnabled());
    }

    void closedByOtherMeansUnlocksTheMainWindow_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("window manager's close") << 0;
        QTest::newRow("close") << 1;
        QTest::newRow("hide") << 2;
    }

    // Hiding sends no close event, so unlocking must not depend on that event alone. The second
    // open() checks that the lock works again after each way of closing.
    void closedByOtherMeansUnlocksTheMainWindow() {
        QFETCH(int, how);
        WindowFixture f;
        f.open();
        if (how == 0)
            f.form.windowHandle()->close(); // the path of Alt+F4 and a close box
        else if (how == 1)
            f.form.close();
        else
            f.form.hide();
        QVERIFY(!f.form.isVisible());
        QVERIFY(f.mainWindow.isEnabled());
        f.open();
        QVERIFY(f.form.isVisible());
        QVERIFY(!f.mainWindow.isEnabled());
    }

    void minimisedWindowComesBack() {
        WindowFixture f;
        f.open();
        f.form.setWindowState(Qt::WindowMinimized);
        // Runs the event loop until the condition holds or the wait times out, since the window
        // may come back only after further events.
        QTRY_VERIFY(!f.form.isMinimized());
        QVERIFY(f.form.isVisible());
        QVERIFY(!f.mainWindow.isEnabled());
    }

    void cellsLineUpWithTheirRankAndColumn() {
        WindowFixture f;
        f.open();
        QMap<QString, TPanel*> panels; // by caption
        for (int p = 1; p <= 14; ++p) {
            auto* panel = f.form.findChild<TPanel*>(QStringLiteral("Panel%1").arg(p));
            QVERIFY(panel);
            // A repeated caption would replace the earlier panel, and looking up a missing one
            // gives a null pointer, so the headers and rank numbers must be unique.
            panels.insert(panel->Caption(), panel);
        }
        const QString headers[3] = {QStringLiteral("Name"), QStringLiteral("Datum"),
                                    QStringLiteral("Punkte")};
        for (int column = 0; column < 3; ++column) {
            const QRect header = panels.value(headers[column])->geometry();
            for (int rank = 1; rank <= 10; ++rank) {
                TPanel* cell = f.cell(10 * column + rank);
                QVERIFY(cell);
                const QRect place = cell->geometry();
                QCOMPARE(place.size(), QSize(89, 25));
                QCOMPARE(place.left(), header.left());
                QCOMPARE(place.top(), panels.value(QString::number(rank))->geometry().top());
                // Rows are 32 pixels apart and cells 25 high, which leaves a gap of 7; rank 3
                // starts 96 below the header's top.
                QCOMPARE(place.top(), header.top() + 32 * rank);
                // Nothing covers the cell: a click on it reaches it.
                QCOMPARE(f.form.childAt(place.center()), cell);
            }
        }
    }

    void backgroundAndFrameShow() {
        WindowFixture f;
        f.open();
        const QImage shot = f.form.grab().toImage();
        // The image is measured in device pixels, so this size and the points below assume one
        // device pixel per logical pixel.
        QCOMPARE(shot.size(), QSize(369, 500));
        // The raised frame along the edges.
        QCOMPARE(shot.pixelColor(0, 250), QColor(255, 255, 255));
        QCOMPARE(shot.pixelColor(200, 0), QColor(255, 255, 255));
        QCOMPARE(shot.pixelColor(368, 250), QColor(160, 160, 160));
        QCOMPARE(shot.pixelColor(200, 499), QColor(160, 160, 160));
        // Inside it the gradient, yellow above and blue below.
        QCOMPARE(shot.pixelColor(5, 1), QColor(254, 254, 0));
        // Red and green fall together while blue rises, so halfway down all three are equal and
        // give grey.
        QCOMPARE(shot.pixelColor(5, 250), QColor(127, 127, 127));
        QCOMPARE(shot.pixelColor(5, 498), QColor(0, 0, 254));
    }

    void paintedBackgroundMatchesTheStoredPicture() {
        const QImage stored(QStringLiteral(":/pictures/HighScoreBackground.bmp"));
        if (stored.isNull())
            QSKIP("the program has no stored background picture");
        // Images of different formats never compare equal, so the stored one is converted first.
        QCOMPARE(paintedHighScoreBackground(), stored.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(HighScoreWindowTest)
#include "tst_high_score_window.moc"
