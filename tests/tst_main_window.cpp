// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as start-up leaves it: controls, board, timers, menu, welcome screen.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "Board.h"
#include "Controls.h"
#include "GameFixture.h"
#include "VclTimer.h"

// Compares a freshly built game with fixed expectations for its layout, stacking, board, timers,
// music calls, menu and settings. Each test builds a game of its own, so no state passes from one
// to the next and their order does not matter. GameFixture supplies that game except in the
// missing song test, which builds TForm1 by hand to look at it before and after FormCreate. The
// last test also shows the window and clicks in it.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void windowShape() {
        GameFixture game;
        QCOMPARE(game.f().windowTitle(), QStringLiteral("Mirelo V1.0"));
        QCOMPARE(game.f().size(), QSize(550, 450));
        QCOMPARE(game.f().minimumSize(), game.f().maximumSize()); // not resizable
        const Qt::WindowFlags flags = game.f().windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }

    void designedControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Background") << "Background" << QRect(0, 0, 550, 450);
        QTest::newRow("Label1") << "Label1" << QRect(32, 320, 121, 17);
        QTest::newRow("Label2") << "Label2" << QRect(400, 320, 121, 17);
        QTest::newRow("Label3") << "Label3" << QRect(32, 200, 65, 25);
        QTest::newRow("HinweisPfeil") << "HinweisPfeil" << QRect(32, 296, 20, 20);
        QTest::newRow("Label5") << "Label5" << QRect(442, 64, 97, 17);
        QTest::newRow("Button1") << "Button1" << QRect(216, 336, 121, 33);
        QTest::newRow("Panel1") << "Panel1" << QRect(400, 336, 121, 33);
        QTest::newRow("Panel2") << "Panel2" << QRect(32, 336, 121, 33);
        // Panel3 spans the row above it: it starts at 32 like Panel2 and ends at 32 + 489 = 521,
        // where Panel1 ends too (400 + 121).
        QTest::newRow("Panel3") << "Panel3" << QRect(32, 392, 489, 33);
        QTest::newRow("ListBox1") << "ListBox1" << QRect(504, 96, 25, 121);
    }
    void designedControls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        GameFixture game;
        // The lookup goes by object name, through all levels of children, and gives null if no
        // widget has that name; hence the check before the geometry is read.
        auto* control = game.f().findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
    }

    void labelsAndPanelsLieBelowTheBoard() {
        GameFixture game;
        const QObjectList children = game.f().children();
        // Qt paints sibling widgets in the order of the children list, so a smaller index means
        // lying further below.
        auto order = [&](QObject* o) { return children.indexOf(o); };
        QVERIFY(order(game.f().Background) < order(game.f().Label1));
        QVERIFY(order(game.f().Label3) < order(game.f().Panel3));
        QVERIFY(order(game.f().Panel3) < order(game.f().HomePanels[1]));
        for (int c = 1; c <= Board::kColumns; ++c)
            QVERIFY(order(game.f().HomePanels[c]) < order(game.f().TilePanels[c]));
    }

    void boardAtStartUp() {
        GameFixture game;
        // Columns count from 1 to kColumns, for the panels as for the board's tiles and slots.
        for (int c = 1; c <= Board::kColumns; ++c) {
            const Board::Column at = Board::columnAt(c);
            QCOMPARE(game.f().HomePanels[c]->geometry(), QRect(at.home, QSize(42, 62)));
            QCOMPARE(game.f().SlotPanels[c]->geometry(), QRect(at.slot, QSize(42, 62)));
            QCOMPARE(game.f().TilePanels[c]->geometry(), QRect(at.tile, QSize(40, 60)));
            // The image's position is relative to its tile panel, so it is 0, 0 in every column
            // and fills the 40 by 60 tile.
            QCOMPARE(game.f().TileImages[c]->geometry(), QRect(0, 0, 40, 60));
            QCOMPARE(game.f().TileImages[c]->parentWidget(), game.f().TilePanels[c]);
            // isHidden tells a panel's own state even while the window is not shown; isVisible
            // would be false for all of them then.
            QVERIFY(!game.f().HomePanels[c]->isHidden());
            QVERIFY(!game.f().SlotPanels[c]->isHidden());
            QVERIFY(game.f().TilePanels[c]->isHidden());
            // A letter of -1 means that the place holds none, so the board starts empty.
            QCOMPARE(game.board().tile(c).letter, -1);
            QCOMPARE(game.board().slot(c).letter, -1);
        }
    }

    void timersAtStartUp() {
        GameFixture game;
        QVERIFY(game.f().IntroTimer->Enabled());
        QVERIFY(!game.f().ZeitTimer->Enabled());
        QVERIFY(!game.f().TextBlinkTimer->Enabled());
        QVERIFY(!game.f().BlinkTimer->Enabled());
        QVERIFY(!game.f().Wait->Enabled());
        for (int s = 1; s <= Board::kColumns; ++s)
            QVERIFY(!game.board().slot(s).releasePending);
        // Intervals are in milliseconds and are set already while a timer is off: ZeitTimer will
        // tick once a second, IntroTimer twice.
        QCOMPARE(game.f().ZeitTimer->Interval(), 1000);
        QCOMPARE(game.f().IntroTimer->Interval(), 500);
    }

    void welcomeScreenAndMusic() {
        GameFixture game;
        QCOMPARE(game.f().Panel3->Caption(), QStringLiteral("Willkommen!"));
        // The whole list is compared, so the song must be opened before it is played, and each
        // call may happen just once.
        QCOMPARE(game.music.calls,
                 QStringList({QStringLiteral("open ") + game.exeDir.file("Song1.mid"),
                              QStringLiteral("play")}));
        QVERIFY(game.dialogs.errors.isEmpty());
    }

    void menuHasEightItemsInOrder() {
        GameFixture game;
        QStringList captions;
        // A separator is an action too and counts as one of the eight; the dash stands for it in
        // the list.
        for (QAction* item : game.f().PopupMenu1->actions())
            captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(captions, QStringList({"Neues Spiel", "Hinweis anzeigen", "Buchstabe zeigen",
                                        "Einstellungen", "Bestenliste zeigen", "-",
                                        "Spiel abbrechen", "Beenden"}));
    }

    void missingSongShowsOneBoxNamingTheFile() {
        RecordingCues cues;
        RecordingMusic music;
        // Must be set before FormCreate, which tries to open the song.
        music.openResult = false;
        ScriptedDialogs dialogs;
        RandomSource random(1);
        TempExeDir dir;
        // Declared last, the form is destroyed first, while the objects handed to it still exist.
        TForm1 form({cues, music, dialogs, random, dir.path(), QString(), nullptr, {}});
        QVERIFY(dialogs.errors.isEmpty()); // built, not started yet
        form.FormCreate();
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY(dialogs.errors.first().contains(QStringLiteral("Song1.mid")));
        // The failed song does not stop the start: the welcome text appears all the same.
        QCOMPARE(form.Panel3->Caption(), QStringLiteral("Willkommen!"));
    }

    void optionsReadAtStartUp_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("helpMode");
        QTest::addColumn<int>("letterOrder");
        QTest::newRow("no file") << QByteArray() << 0 << 0;
        // The first byte is HelpMode, the second LetterOrder. A file that ends after one byte
        // leaves LetterOrder at 0.
        QTest::newRow("one byte") << QByteArray("\x01", 1) << 1 << 0;
        QTest::newRow("both") << QByteArray("\x02\x01", 2) << 2 << 1;
    }
    void optionsReadAtStartUp() {
        QFETCH(QByteArray, file);
        QFETCH(int, helpMode);
        QFETCH(int, letterOrder);
        GameFixture game({}, file);
        // The cast gives both sides of QCOMPARE the same type, which it requires.
        QCOMPARE(int(game.state().GameSettings.HelpMode), helpMode);
        QCOMPARE(int(game.state().GameSettings.LetterOrder), letterOrder);
    }

    void menuButtonPlaysCueAndOpensMenuBesideTheWindow() {
        GameFixture game;
        game.show();
        game.f().move(20, 10);
        // The click has to return with the menu still open; a menu run in a blocking loop would
        // hold the test here.
        QTest::mouseClick(game.f().Button1, Qt::LeftButton);
        QCOMPARE(game.cues.played, QVector<Cue>{Cue::Button});
        QVERIFY(game.f().PopupMenu1->isVisible());
        // The expected place is taken from the real frame, as a window system may put the window
        // elsewhere than asked. With the frame at 20, 10 the menu opens at 232, 330.
        QCOMPARE(game.f().PopupMenu1->pos(), game.f().frameGeometry().topLeft() + QPoint(212, 320));
        // Closes the popup before the fixture and its window are destroyed.
        game.f().PopupMenu1->hide();
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
