// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the windows answer the keyboard and stack their message boxes: Enter on a focused
// button, the settings window and every box standing over the window that opened it, the
// focus coming back after a box, and boxes whose buttons all look alike.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "GameFixture.h"
#include "MessageBoxes.h"
#include "Program.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"
#include "WordListView.h"

namespace {

// Opens the window that holds the button and returns the button.
QPushButton* openWindowWithButton(GameFixture& game, const QString& window, const QString& button) {
    if (window == QLatin1String("Form1"))
        return game.f().Button1;
    if (window == QLatin1String("Form2")) {
        game.f().NeuesSpiel1Click();
        game.state().Round = 11;
        game.solveWordOnBoard(); // no table yet: any score is a record
        QTest::keyClicks(game.form2->Edit1, QStringLiteral("Zoe"));
        return game.form2->Button1;
    }
    if (window == QLatin1String("Form3")) {
        game.f().Bestenlisteanzeigen1Click();
        return game.form3->Button1;
    }
    game.f().Einstellungen1Click();
    if (button == QLatin1String("Button1")) // "Löschen" needs a chosen word
        game.form4->ListBox1->selectRow(0);
    if (button == QLatin1String("Button2"))
        QTest::keyClicks(game.form4->Edit1, QStringLiteral("Garten"));
    return game.form4->findChild<QPushButton*>(button);
}

// A style that asks for icons on the standard buttons of dialogs, as some desktops' do.
class IconsOnDialogButtons : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QVector<std::pair<QString, QString>> someWords() {
    return {{QStringLiteral("Eins"), QStringLiteral("Zahl")},
            {QStringLiteral("Zwei"), QStringLiteral("Zahl")}};
}

} // namespace

class WindowMannersTest : public QObject {
    Q_OBJECT
  private slots:
    // Enter and Return press the focused button as Space does.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        const QVector<std::pair<const char*, const char*>> buttons{
            {"Form1", "Button1"}, {"Form2", "Button1"}, {"Form3", "Button1"},
            {"Form4", "Button1"}, {"Form4", "Button2"}, {"Form4", "Button3"}};
        for (const auto& [window, button] : buttons) {
            QTest::addRow("%s %s Return", window, button)
                << QString::fromLatin1(window) << QString::fromLatin1(button)
                << int(Qt::Key_Return);
            QTest::addRow("%s %s Enter", window, button)
                << QString::fromLatin1(window) << QString::fromLatin1(button) << int(Qt::Key_Enter);
        }
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, key);
        GameFixture game(someWords());
        game.withOtherWindows();
        game.show();
        QPushButton* pressed = openWindowWithButton(game, window, button);
        QVERIFY(pressed);
        QWidget* top = pressed->window();
        top->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(top));
        pressed->setFocus();
        QTRY_VERIFY(pressed->hasFocus());
        QSignalSpy clicks(pressed, &QAbstractButton::clicked);
        QTest::keyClick(top->windowHandle(), Qt::Key(key));
        QCOMPARE(clicks.size(), 1);
        game.f().PopupMenu1->close();
    }

    // "Menü" has the focus when the main window first shows, so Enter opens the menu.
    void menuButtonHasTheFocusAtStart() {
        GameFixture game;
        game.show();
        game.f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.f()));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(game.f().Button1));
        QTest::keyClick(game.f().windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(game.f().PopupMenu1->isVisible());
        game.f().PopupMenu1->close();
    }

    // Return and Enter in the name field of the new-record dialog still do not press OK.
    void enterInTheNameFieldDoesNotPressOk_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void enterInTheNameFieldDoesNotPressOk() {
        QFETCH(int, key);
        GameFixture game(someWords());
        game.withOtherWindows();
        game.show();
        openWindowWithButton(game, QStringLiteral("Form2"), QStringLiteral("Button1"));
        game.form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.form2.get()));
        game.form2->Edit1->setFocus();
        QTRY_VERIFY(game.form2->Edit1->hasFocus());
        QSignalSpy clicks(game.form2->Button1, &QAbstractButton::clicked);
        QTest::keyClick(game.form2->windowHandle(), Qt::Key(key));
        QCOMPARE(clicks.size(), 0);
        QVERIFY(game.form2->isVisible());
        QVERIFY(!game.f().isEnabled());
    }

    // Each secondary window stands over the main window as its transient (so a task bar
    // lists the game once), and a window manager's activation of the locked main window, as
    // on a click, goes on to the open window: the keys typed next reach it. Closed, the
    // window lets the main window keep its activation.
    void lockedMainWindowHandsActivationOn_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("exitButton");
        QTest::newRow("new-record dialog") << "Form2"
                                           << "Button1";
        QTest::newRow("high-score window") << "Form3"
                                           << "Button1";
        QTest::newRow("settings window") << "Form4"
                                         << "Button3";
    }
    void lockedMainWindowHandsActivationOn() {
        QFETCH(QString, window);
        QFETCH(QString, exitButton);
        GameFixture game(someWords());
        game.withOtherWindows();
        game.show();
        QVERIFY(QTest::qWaitForWindowActive(&game.f()));
        QPushButton* button = openWindowWithButton(game, window, exitButton);
        QWidget* open = button->window();
        QVERIFY(QTest::qWaitForWindowActive(open));
        QCOMPARE(open->windowHandle()->transientParent(), game.f().windowHandle());
        QVERIFY(!game.f().isEnabled());

        QSignalSpy focusChanges(qGuiApp, &QGuiApplication::focusWindowChanged);
        game.f().activateWindow();
        QTRY_VERIFY(
            focusChanges.contains(QVariantList{QVariant::fromValue(game.f().windowHandle())}));
        QTRY_COMPARE(QGuiApplication::focusWindow(), open->windowHandle());

        button->click();
        QVERIFY(!open->isVisible());
        QVERIFY(game.f().isEnabled());
        game.f().activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), game.f().windowHandle());
        QTest::qWait(50); // nothing hands it on any more
        QCOMPARE(QGuiApplication::focusWindow(), game.f().windowHandle());
    }

    // A box stands over the window that asked, shows buttons without icons, and gives the
    // focus back to the control that had it. The windows are wired as the program wires
    // them.
    void boxesStandOverTheWindowThatAsked_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("short word advice") << "advice";
        QTest::newRow("delete question") << "delete";
        QTest::newRow("abort question") << "abort";
    }
    void boxesStandOverTheWindowThatAsked() {
        QFETCH(QString, box);
        QTemporaryDir folder;
        const WordTable table = makeWordTable(someWords());
        QFile words(folder.filePath(QStringLiteral("WordData.dat")));
        QVERIFY(words.open(QIODevice::WriteOnly));
        words.write(reinterpret_cast<const char*>(&table), sizeof table);
        words.close();
        // Without a song the start-up tells so in a box of its own: close it.
        QTimer::singleShot(0, [] {
            if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                shown->buttons().first()->click();
        });
        Program program(folder.path() + QLatin1Char('/'), soundModule());
        TForm1& form1 = program.mainWindow();
        TForm4* form4 = nullptr; // made when the settings window first opens
        form1.show();
        QVERIFY(QTest::qWaitForWindowActive(&form1));

        QWidget* asker = nullptr;
        QPushButton* focused = nullptr;
        if (box == QLatin1String("abort")) {
            form1.NeuesSpiel1Click();
            asker = &form1;
            focused = form1.Button1;
        } else {
            form1.Einstellungen1Click();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == QLatin1String("Form4"))
                    form4 = dynamic_cast<TForm4*>(window);
            QVERIFY(form4);
            QVERIFY(QTest::qWaitForWindowActive(form4));
            asker = form4;
            if (box == QLatin1String("advice")) {
                QTest::keyClicks(form4->Edit1, QStringLiteral("Zug"));
                focused = form4->Button2;
            } else {
                form4->ListBox1->selectRow(0);
                focused = form4->Button1;
            }
        }
        focused->setFocus();
        QTRY_VERIFY(focused->hasFocus());

        QWidget* owner = nullptr;
        QStringList iconButtons;
        int buttons = 0;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(shown);
            owner = shown->parentWidget();
            for (QAbstractButton* button : shown->buttons()) {
                ++buttons;
                if (!button->icon().isNull())
                    iconButtons << button->text();
            }
            shown->buttons().last()->click(); // "OK", or "Nein"
        });
        if (box == QLatin1String("abort"))
            form1.Spielabbrechen1->trigger();
        else
            focused->click();
        QCOMPARE(owner, asker);
        QVERIFY(buttons > 0);
        QCOMPARE(iconButtons, QStringList());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(focused));
        QCOMPARE(QGuiApplication::focusWindow(), asker->windowHandle());
    }

    // Every kind of box shows its buttons as plain texts.
    void boxButtonsCarryNoIcons_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("question") << "ask";
        QTest::newRow("information") << "inform";
        QTest::newRow("error") << "error";
    }
    void boxButtonsCarryNoIcons() {
        QFETCH(QString, kind);
        // A desktop whose style puts icons on the standard buttons of dialogs.
        const QString styleBefore = QApplication::style()->name();
        QApplication::setStyle(new IconsOnDialogButtons(QStyleFactory::create(styleBefore)));
        const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(styleBefore); });
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        MessageBoxes boxes(&owner);
        QStringList texts;
        QStringList withIcons;
        QWidget* parent = nullptr;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(shown);
            parent = shown->parentWidget();
            for (QAbstractButton* button : shown->buttons()) {
                texts << button->text();
                if (!button->icon().isNull())
                    withIcons << button->text();
            }
            shown->buttons().first()->click();
        });
        if (kind == QLatin1String("ask"))
            boxes.ask(QStringLiteral("Programm verlassen?"));
        else if (kind == QLatin1String("inform"))
            boxes.inform(QStringLiteral("Du hast das Wort erraten"));
        else
            boxes.error(QStringLiteral("Fehler"));
        QCOMPARE(parent, &owner);
        QVERIFY(!texts.isEmpty());
        QCOMPARE(withIcons, QStringList());
        if (kind == QLatin1String("ask"))
            QCOMPARE(texts, QStringList({"&Ja", "&Nein"}));
        else
            QCOMPARE(texts, QStringList{"OK"});
    }
};

QTEST_MAIN(WindowMannersTest)
#include "tst_window_manners.moc"
