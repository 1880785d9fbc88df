// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The new-record dialog: when OK may be pressed, what it stores and writes, and that the
// main window always gets its input back.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>

#include "Controls.h"
#include "Fixtures.h"
#include "GameState.h"
#include "TForm2.h"

namespace {

// A dialog in a fresh data folder, in front of a stand-in main window, with a date that
// the test controls.
struct DialogFixture {
    // The order of these members matters: the form is built last from the ones above it and
    // destroyed first, while they still exist.
    TempExeDir dir;
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    RecordingCues cues;
    ScriptedDialogs dialogs;
    QWidget mainWindow;
    QByteArray today = "24.12.2025";
    // The lambda reads today at the moment it is called, so a test can change the date while the
    // dialog is open.
    TForm2 form{*state, cues, dialogs, &mainWindow, [this] { return today; }};

    DialogFixture() {
        // Set after the form was built; this works because the form uses the same GameState
        // object.
        state->ExeDir = dir.path();
        mainWindow.resize(550, 450);
        mainWindow.show();
    }

    QLineEdit* edit() { return form.findChild<QLineEdit*>(QStringLiteral("Edit1")); }
    QPushButton* ok() { return form.findChild<QPushButton*>(QStringLiteral("Button1")); }

    // A left click where the OK button lies, delivered to the window so that the window
    // decides who gets it.
    void clickOk() {
        const QPoint at = ok()->mapTo(&form, ok()->rect().center());
        // windowHandle() is null until the form has a native window, so Eintragen() has to come
        // first.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
    }

    // Types into the edit; '\b' stands for Backspace.
    void type(const QString& keys) {
        // The keys go straight to the edit, whichever widget has the focus.
        for (const QChar key : keys) {
            if (key == QLatin1Char('\b'))
                QTest::keyClick(edit(), Qt::Key_Backspace);
            else
                QTest::sendKeyEvent(QTest::Click, edit(), Qt::Key_unknown, QString(key),
                                    Qt::NoModifier); // any character, as a keyboard layout gives it
        }
    }
};

// Builds the 28 bytes of one record: the name's length at 0, the name from 1, the date's length at
// 11, the date from 12 and the points from 24, lowest byte first. Unused bytes stay zero. Name and
// date may have at most 10 bytes each, or they would run into the next field. 57 points give 39 00
// 00 00 in hex.
QByteArray recordBytes(const QByteArray& name, const QByteArray& date, qint32 points) {
    QByteArray record(28, '\0');
    record[0] = static_cast<char>(name.size());
    record.replace(1, name.size(), name);
    record[11] = static_cast<char>(date.size());
    record.replace(12, date.size(), date);
    // The cast to unsigned makes the shifts well defined for negative points too.
    for (int i = 0; i < 4; ++i)
        record[24 + i] = static_cast<char>((static_cast<quint32>(points) >> (8 * i)) & 0xFF);
    return record;
}

} // namespace

// Each test opens the dialog with Eintragen(), types and then presses OK or closes it in another
// way. What counts afterwards is the table in memory, the bytes of Rekorde.dat and whether the
// main window is enabled again.
class NewRecordDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void opensAsItsOwnWindowAndLocksTheMainWindow() {
        DialogFixture f;
        f.form.Eintragen();
        QVERIFY(f.form.isVisible());
        QVERIFY(!f.mainWindow.isEnabled());
        // Locking the main window must not lock the dialog with it.
        QVERIFY(f.form.isWindow());
        QVERIFY(f.form.isEnabled() && f.edit()->isEnabled());
        QVERIFY(f.form.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(f.form.size(), QSize(392, 199));
    }

    void okEnabling_data() {
        QTest::addColumn<QString>("previousName");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("text");
        const QString none;
        QTest::newRow("first record, nothing typed") << none << none << false << none;
        QTest::newRow("first record, one letter") << none << "A" << true << "A";
        QTest::newRow("old name shown, untouched") << "Anna" << none << false << "Anna";
        QTest::newRow("old name, last letter deleted") << "Anna"
                                                       << "\b" << true << "Ann";
        // The text ends as it began, yet OK is enabled: what counts is that the player edited it,
        // not that it differs from the old name.
        QTest::newRow("old name, deleted and retyped") << "Anna"
                                                       << "\ba" << true << "Anna";
        QTest::newRow("emptied again") << none << "Bo\b\b" << false << none;
        QTest::newRow("emptied, then typed") << none << "Bo\b\bC" << true << "C";
        QTest::newRow("old name emptied") << "Li"
                                          << "\b\b" << false << none;
        // Eleven keys leave ten characters, which is what the name field of a record can hold.
        QTest::newRow("an eleventh character is refused")
            << none << "ABCDEFGHIJK" << true << "ABCDEFGHIJ";
    }

    void okEnabling() {
        QFETCH(QString, previousName);
        QFETCH(QString, keys);
        QFETCH(bool, enabled);
        QFETCH(QString, text);
        DialogFixture f;
        // Filling the edit changes its text as well, so it is done before Eintragen(), which must
        // still open with OK disabled.
        f.edit()->setText(previousName); // what the player typed the last time
        f.form.Eintragen();
        f.type(keys);
        QCOMPARE(f.ok()->isEnabled(), enabled);
        QCOMPARE(f.edit()->text(), text);
    }

    void okStoresAndWritesTheRecord_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        // Names are stored in Windows-1252, one byte per character: ö is F6 and the euro sign 80.
        // A character without a place there, such as Ω, becomes a question mark.
        QTest::newRow("umlaut") << QStringLiteral("Jörg") << QByteArray("J\xF6rg");
        QTest::newRow("euro sign") << QStringLiteral("Zoë€") << QByteArray("Zo\xEB\x80");
        QTest::newRow("outside the code page") << QStringLiteral("Ωmega") << QByteArray("?mega");
    }

    void okStoresAndWritesTheRecord() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        DialogFixture f;
        // The table is still empty, so any positive score takes rank 1.
        f.state->Score = 57;
        f.form.Eintragen();
        f.type(typed);
        f.clickOk();

        QCOMPARE(f.cues.played, QVector<Cue>{Cue::Button});
        QCOMPARE(f.state->ScoreTable[1].Name.bytes(), stored);
        QCOMPARE(f.state->ScoreTable[1].Date.bytes(), QByteArray("24.12.2025"));
        QCOMPARE(f.state->ScoreTable[1].Points, 57);
        // The file holds all ten ranks even when one is filled: 28 bytes for the record and 252
        // zeros for the other nine make 280.
        QCOMPARE(f.dir.read(QStringLiteral("Rekorde.dat")),
                 recordBytes(stored, "24.12.2025", 57) + QByteArray(252, '\0'));
        QVERIFY(!f.form.isVisible());
        QVERIFY(f.mainWindow.isEnabled());
    }

    void laterRecordTakesItsRankInTheFile() {
        DialogFixture f;
        QByteArray file;
        // Ranks 1 to 10 become Alt0 to Alt9 with 100, 90 and so on down to 10 points.
        for (int rank = 1; rank <= 10; ++rank)
            file +=
                recordBytes("Alt" + QByteArray::number(rank - 1), "01.01.2020", 110 - 10 * rank);
        f.dir.write(QStringLiteral("Rekorde.dat"), file);
        // The table must be loaded before the dialog stores into it, or the old records would be
        // missing from the file written afterwards.
        ReadScoreFile(f.state->ScoreTable, f.state->ExeDir); // as the game end does
        f.state->Score = 75;                                 // between 80 and 70
        f.edit()->setText(QStringLiteral("Anna"));
        f.form.Eintragen();
        // Deleting and retyping the last letter enables OK, which an untouched old name would not.
        f.type(QStringLiteral("\ba"));
        f.clickOk();

        // Ranks 1 to 3 stay, the new record becomes rank 4, and the old ranks 4 to 9 move down by
        // one. The old rank 10, with 10 points, drops out, so the file keeps its length.
        const QByteArray expected =
            file.left(3 * 28) + recordBytes("Anna", "24.12.2025", 75) + file.mid(3 * 28, 6 * 28);
        QCOMPARE(f.dir.read(QStringLiteral("Rekorde.dat")), expected);
    }

    void dateIsTakenWhenOkIsPressed() {
        DialogFixture f;
        f.today = "31.12.2025"; // the game ends before midnight
        f.form.Eintragen();
        f.type(QStringLiteral("Eva"));
        f.today = "01.01.2026"; // OK after it
        f.clickOk();
        // A date fetched when the dialog opened would still be 31.12.2025 here.
        QCOMPARE(f.state->ScoreTable[1].Date.bytes(), QByteArray("01.01.2026"));
    }

    void disabledOkDoesNothing() {
        DialogFixture f;
        f.edit()->setText(QStringLiteral("Anna"));
        f.form.Eintragen();
        f.clickOk();
        // The silent cue list shows that the click did not reach OK's handler at all, rather than
        // being turned down by it later.
        QVERIFY(f.cues.played.isEmpty());
        QCOMPARE(f.state->ScoreTable[1].Name.bytes(), QByteArray());
        QVERIFY(f.form.isVisible());
        QVERIFY(!f.mainWindow.isEnabled());
    }

    void scoreThatFitsNoRankKeepsTheDialogOpen() {
        DialogFixture f;
        // With 100 points on all ten ranks, a score of 5 beats none of them.
        for (int rank = 1; rank <= 10; ++rank)
            f.state->ScoreTable[rank].Points = 100;
        f.state->Score = 5;
        f.form.Eintragen();
        f.type(QStringLiteral("Max"));
        f.clickOk();
        // The cue belongs to the press itself, so it sounds although nothing is stored.
        QCOMPARE(f.cues.played, QVector<Cue>{Cue::Button});
        QCOMPARE(f.state->ScoreTable[10].Points, 100);
        QCOMPARE(f.state->ScoreTable[10].Name.bytes(), QByteArray());
        QVERIFY(!QFile::exists(f.dir.file(QStringLiteral("Rekorde.dat"))));
        // The dialog stays open and OK enabled, so the main window has to remain locked as well.
        QVERIFY(f.form.isVisible());
        QVERIFY(f.ok()->isEnabled());
        QVERIFY(!f.mainWindow.isEnabled());
    }

    void unwritableFileStillClosesTheDialog() {
        DialogFixture f;
        // This subfolder was not created, so the score file cannot be opened for writing.
        f.state->ExeDir = f.dir.path() + QStringLiteral("fehlt/");
        f.state->Score = 12;
        f.form.Eintragen();
        f.type(QStringLiteral("Ida"));
        f.clickOk();
        QVERIFY(!f.form.isVisible());
        QVERIFY(f.mainWindow.isEnabled());
        QCOMPARE(f.state->ScoreTable[1].Points, 12); // kept in memory for this run
    }

    void closedByOtherMeansUnlocksTheMainWindow_data() {
        QTest::addColumn<int>("how");
        // The numbers select the branch in the test body. They differ in the events they cause:
        // hide() sends no close event, so unlocking must not depend on that event alone.
        QTest::newRow("window manager's close") << 0;
        QTest::newRow("close") << 1;
        QTest::newRow("hide") << 2;
    }

    void closedByOtherMeansUnlocksTheMainWindow() {
        QFETCH(int, how);
        DialogFixture f;
        f.state->Score = 40;
        f.form.Eintragen();
        f.type(QStringLiteral("Tom"));
        if (how == 0)
            f.form.windowHandle()->close(); // the path of Alt+F4 and a close box
        else if (how == 1)
            f.form.close();
        else
            f.form.hide();

        QVERIFY(!f.form.isVisible());
        QVERIFY(f.mainWindow.isEnabled());
        // Without OK nothing is stored.
        QCOMPARE(f.state->ScoreTable[1].Points, 0);
        // No cue shows that closing is not treated like pressing OK.
        QVERIFY(f.cues.played.isEmpty());
        QVERIFY(!QFile::exists(f.dir.file(QStringLiteral("Rekorde.dat"))));

        // The next record opens it as usual.
        f.form.Eintragen();
        QVERIFY(f.form.isVisible());
        QVERIFY(!f.mainWindow.isEnabled());
        // Typing "Tom" had enabled OK in the first round; that must not carry over to the next
        // opening.
        QVERIFY(!f.ok()->isEnabled());
    }

    void minimisedDialogComesBackAndKeepsTheLock() {
        DialogFixture f;
        f.state->Score = 40;
        f.form.Eintragen();
        f.type(QStringLiteral("Tom"));
        f.form.setWindowState(Qt::WindowMinimized);
        // The dialog is restored by way of events, so QTRY_VERIFY keeps the event loop running
        // until it is back or the time is up. Left minimised, it would keep the main window locked
        // with no dialog in sight.
        QTRY_VERIFY(!f.form.isMinimized());
        QVERIFY(f.form.isVisible());
        QVERIFY(!f.mainWindow.isEnabled());
        f.clickOk();
        QCOMPARE(f.state->ScoreTable[1].Name.bytes(), QByteArray("Tom"));
        QVERIFY(f.mainWindow.isEnabled());
    }

    void panelCaptionDoesNotShowThroughTheLabel() {
        // The panel's own caption lies behind Label2; only silver and the label's blue
        // text may show there.
        DialogFixture f;
        f.form.Eintragen();
        // grab() renders the form into a picture by itself, so the result does not depend on other
        // windows covering it. The rectangle is in the form's coordinates.
        const QImage shot = f.form.grab(QRect(120, 88, 153, 16)).toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Smoothed edges of blue text on silver still have more blue than red, such as
                // (96, 96, 224), and pass. Black or grey text has equal parts, such as (96, 96,
                // 96), and is reported.
                if (c != QColor(192, 192, 192) && c.blue() <= c.red())
                    QFAIL(qPrintable(
                        QStringLiteral("foreign pixel %1 at %2,%3").arg(c.name()).arg(x).arg(y)));
            }
    }
};

QTEST_MAIN(NewRecordDialogTest)
#include "tst_new_record_dialog.moc"
