// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing with the keyboard: keys sent to the main window's handle, as a player types them.
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "Board.h"
#include "Controls.h"
#include "GameFixture.h"
#include "MessageBoxes.h"
#include "VclTimer.h"

namespace {

// Bought letters in order (slot 1 first), tiles in alphabetical order: columns are known.
const QByteArray kInOrderAlphabetical("\x02\x01", 2);

// How typed letters reach the window: as keys with their text, as bare key codes (a key
// event without text), or composed by an input method from a dead key or compose sequence.
enum class Input { Text, Codes, Composed };

} // namespace

Q_DECLARE_METATYPE(Input)

namespace {

Qt::Key keyOf(QChar c) {
    const QChar upper = c.toUpper();
    if (upper >= QLatin1Char('A') && upper <= QLatin1Char('Z'))
        return static_cast<Qt::Key>(Qt::Key_A + (upper.unicode() - 'A'));
    if (c.isDigit())
        return static_cast<Qt::Key>(Qt::Key_0 + c.digitValue());
    if (c == QLatin1Char('.'))
        return Qt::Key_Period;
    return static_cast<Qt::Key>(upper.unicode()); // Ä, Ö, Ü: Qt numbers them like Latin-1
}

void pressKey(TForm1& form, Qt::Key key, const QString& text = QString(),
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Press, form.windowHandle(), key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, form.windowHandle(), key, text, modifiers);
}

// Types a script of keys: letters and other characters as typed, '\b' Backspace, '\x1b'
// Escape; '~' lets every pending slot release run out, '$' buys a letter from the menu.
void typeScript(TForm1& form, const QString& script, Input input = Input::Text) {
    for (const QChar c : script) {
        if (c == QLatin1Char('\b')) {
            pressKey(form, Qt::Key_Backspace, QStringLiteral("\b"));
        } else if (c == QLatin1Char('\x1b')) {
            pressKey(form, Qt::Key_Escape, QStringLiteral("\x1b"));
        } else if (c == QLatin1Char('~')) {
            for (int j = 1; j <= Board::kColumns; ++j)
                if (form.sharedState().board.slot(j).releasePending)
                    form.Timer1[j]->tick();
        } else if (c == QLatin1Char('$')) {
            form.Buchstabezeigen1Click();
        } else if (input == Input::Codes) {
            pressKey(form, keyOf(c));
        } else if (input == Input::Composed && c.isLetter()) {
            QInputMethodEvent composed;
            composed.setCommitString(QString(c));
            QObject* focus = QGuiApplication::focusObject();
            QCoreApplication::sendEvent(focus ? focus : &form, &composed);
        } else {
            pressKey(form, keyOf(c), QString(c));
        }
    }
}

// For each slot of the word: the column of the tile lying in it, or '-'.
QString slotContents(TForm1& form) {
    const Board& board = form.sharedState().board;
    QString contents;
    for (int slot = 1; slot <= Board::kColumns; ++slot) {
        if (!board.columnShown(slot))
            continue;
        const int column = board.tileInSlot(slot);
        contents += column > 0 ? QChar(u'0' + column % 10) : QChar(u'-');
    }
    return contents;
}

// Everything a key could change on the board, in one comparable text.
QString boardState(TForm1& form) {
    QString state = slotContents(form);
    for (int c = 1; c <= Board::kColumns; ++c) {
        const TPanel* tile = form.TilePanels[c];
        state += QStringLiteral(" %1:%2@%3,%4")
                     .arg(form.sharedState().board.slot(c).letter)
                     .arg(form.sharedState().board.tile(c).letter)
                     .arg(tile->x())
                     .arg(tile->y());
    }
    const GameState& s = form.sharedState();
    return state + QStringLiteral(" picked %1 target %2 score %3 round %4")
                       .arg(s.board.PickedTile())
                       .arg(s.board.TargetSlot())
                       .arg(s.Score)
                       .arg(s.Round);
}

// A shown and active main window in the first round of a game with the given word.
struct Round : RoundOne {
    explicit Round(const QString& word, std::uint32_t seed = 1)
        : RoundOne(word, QStringLiteral("Hinweis"), kInOrderAlphabetical, seed, true) {
        game.f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.f()));
        game.f().ZeitTimer->setEnabled(false); // the points stay as set up, however slow
    }
};

} // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT
  private slots:
    // A word typed in order is solved exactly as the same word carried with the mouse.
    void typedWordScoresAsMouse_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Input>("input");
        QTest::newRow("small letters") << "Haus"
                                       << "haus" << Input::Text;
        QTest::newRow("capitals") << "Haus"
                                  << "HAUS" << Input::Text;
        QTest::newRow("mixed case, repeated letters") << "Kanne"
                                                      << "kAnNe" << Input::Text;
        QTest::newRow("capital umlaut key") << "Äpfel"
                                            << "ÄPFEL" << Input::Text;
        QTest::newRow("small umlaut key") << "Äpfel"
                                          << "äpfel" << Input::Text;
        QTest::newRow("small umlaut in the word") << "Tür"
                                                  << "tür" << Input::Text;
        QTest::newRow("umlaut typed as capital for a small one") << "Tür"
                                                                 << "TÜR" << Input::Text;
        QTest::newRow("key codes without text") << "Öl"
                                                << "ÖL" << Input::Codes;
        QTest::newRow("the ends of the alphabet") << "Zaun"
                                                  << "zaun" << Input::Text;
        QTest::newRow("composed umlauts") << "Übermüdet"
                                          << "übermüdet" << Input::Composed;
    }
    void typedWordScoresAsMouse() {
        QFETCH(QString, word);
        QFETCH(QString, typed);
        QFETCH(Input, input);
        Round mouse(word);
        mouse.game.solveWord();
        Round keys(word);
        typeScript(keys.f(), typed, input);

        QVERIFY(!keys.game.dialogs.informed.isEmpty()); // the word was taken as right
        QCOMPARE(keys.game.dialogs.informed, mouse.game.dialogs.informed);
        QCOMPARE(keys.game.state().Score, mouse.game.state().Score);
        QVERIFY(keys.game.state().Score > 0);
        QCOMPARE(keys.game.cues.played, mouse.game.cues.played);
        QCOMPARE(keys.f().Panel1->Caption(), mouse.f().Panel1->Caption());
    }

    // Which tile goes where, with the cues, for scripts of keys. Tiles are in alphabetical
    // order, so "ANNA" lies as A A N N in columns 1 to 4. Cues as letters: u pick-up,
    // d put-down, h sent home, x the wrong-word sound, r a key refused, b a menu item. A
    // refused key has a tick of its own: no word was checked.
    void typingPlacesTiles_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QString>("cues");
        QTest::newRow("repeated letter takes the leftmost tile at home") << "Anna"
                                                                         << "nn"
                                                                         << "34--"
                                                                         << "udud";
        QTest::newRow("small umlaut") << "Öl"
                                      << "ö"
                                      << "2-"
                                      << "ud";
        QTest::newRow("capital umlaut") << "Öl"
                                        << "Ö"
                                        << "2-"
                                        << "ud";
        QTest::newRow("Ü for a small ü in the word") << "Tür"
                                                     << "Ü"
                                                     << "3--"
                                                     << "ud";
        QTest::newRow("letter not in the word") << "Anna"
                                                << "x"
                                                << "----"
                                                << "r";
        QTest::newRow("letter whose tiles are all placed") << "Anna"
                                                           << "aaa"
                                                           << "12--"
                                                           << "ududr";
        QTest::newRow("full wrong row, then a letter") << "Ab"
                                                       << "baa"
                                                       << "21"
                                                       << "ududxr";
        QTest::newRow("Backspace sends the rightmost tile home") << "Abc"
                                                                 << "cb\b"
                                                                 << "3--"
                                                                 << "ududuh";
        QTest::newRow("retyped letter takes the slot still being released")
            // A typist expects the letter in the slot just emptied: its wait ends for it.
            << "Abc"
            << "cb\bb"
            << "32-"
            << "ududuhud";
        QTest::newRow("retyped letter after the release") << "Abc"
                                                          << "cb\b~b"
                                                          << "32-"
                                                          << "ududuhud";
        QTest::newRow("Backspace twice, from the right") << "Abcd"
                                                         << "abc\b\b"
                                                         << "1---"
                                                         << "udududuhuh";
        QTest::newRow("Backspace with no tile placed") << "Abc"
                                                       << "\b"
                                                       << "---"
                                                       << "r";
        QTest::newRow("bought letter's slot is free for its tile") << "Abc"
                                                                   << "$a"
                                                                   << "1--"
                                                                   << "bud";
        QTest::newRow("bought letter is no tile for Backspace") << "Abc"
                                                                << "$\b"
                                                                << "---"
                                                                << "br";
        QTest::newRow("Escape without a carried tile") << "Abc"
                                                       << "a\x1b"
                                                       << "1--"
                                                       << "ud";
        QTest::newRow("digits and punctuation do nothing") << "Abc"
                                                           << "1."
                                                           << "---"
                                                           << "";
    }
    void typingPlacesTiles() {
        QFETCH(QString, word);
        QFETCH(QString, script);
        QFETCH(QString, placed);
        QFETCH(QString, cues);
        Round r(word);
        typeScript(r.f(), script);
        QCOMPARE(slotContents(r.f()), placed);
        QCOMPARE(cueLetters(r.game.cues.played), cues);
        QCOMPARE(r.game.board().PickedTile(), 0);
        // Every filled slot's tag is the letter of the tile in it, as a put-down leaves it.
        for (int slot = 1; slot <= placed.size(); ++slot) {
            const QChar c = placed[slot - 1];
            if (c != u'-' && !r.game.board().slot(slot).releasePending)
                QCOMPARE(r.game.board().slot(slot).letter,
                         r.game.board().tile(c.digitValue()).letter);
        }
    }

    // While a tile is carried letters and Backspace do nothing; Escape sends it home like
    // the right button, whether it hangs over the window or sits snapped in a slot.
    void keysWhileCarrying_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("overSlot");
        QTest::addColumn<bool>("sentHome");
        QTest::newRow("letter") << "b" << false << false;
        QTest::newRow("letter over a slot") << "b" << true << false;
        QTest::newRow("Backspace") << "\b" << false << false;
        QTest::newRow("Escape") << "\x1b" << false << true;
        QTest::newRow("Escape over a slot") << "\x1b" << true << true;
    }
    void keysWhileCarrying() {
        QFETCH(QString, script);
        QFETCH(bool, overSlot);
        QFETCH(bool, sentHome);
        Round r(QStringLiteral("Abc"));
        r.game.placeTile(3, 1); // C in slot 1, for Backspace to find
        r.game.click(r.game.tileCentre(1));
        r.game.moveTo(overSlot ? r.game.slotCentre(2) : QPoint(300, 208));
        r.game.cues.played.clear();
        const QString before = boardState(r.f());

        typeScript(r.f(), script);
        if (!sentHome) {
            QCOMPARE(boardState(r.f()), before);
            QCOMPARE(r.game.cues.played, QVector<Cue>{});
            return;
        }
        QCOMPARE(r.game.cues.played, QVector<Cue>{Cue::SendHome});
        QCOMPARE(r.game.board().PickedTile(), 0);
        QCOMPARE(r.game.board().TargetSlot(), 0);
        QCOMPARE(r.f().TilePanels[1]->pos(), r.f().HomePanels[1]->pos() + QPoint(1, 1));
        QVERIFY(r.f().TilePanels[1]->isEnabled());
        QCOMPARE(slotContents(r.f()), QStringLiteral("3--"));
        // The tile is at home again and can be typed.
        typeScript(r.f(), QStringLiteral("a"));
        QCOMPARE(slotContents(r.f()), QStringLiteral("31-"));
    }

    // Keys change nothing on the welcome screen, in the game end's pause, while a box or
    // the menu is open over the main window, or while another window has disabled it.
    void keysChangeNothing_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("welcome screen") << "welcome";
        QTest::newRow("welcome screen, tile still carried from an aborted game") << "aborted";
        QTest::newRow("game end") << "game end";
        QTest::newRow("box open") << "box";
        QTest::newRow("main window disabled") << "disabled";
        QTest::newRow("menu open") << "menu";
    }
    void keysChangeNothing() {
        QFETCH(QString, when);
        const QString script = QStringLiteral("ab\b\x1b");
        GameFixture game({{QStringLiteral("Ab"), QStringLiteral("Hinweis")}}, kInOrderAlphabetical);
        game.show();
        game.f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.f()));
        TForm1& f = game.f();

        if (when == u"welcome") {
            game.cues.played.clear();
            const QString before = boardState(f);
            typeScript(f, script);
            QCOMPARE(boardState(f), before);
            QCOMPARE(game.cues.played, QVector<Cue>{});
            return;
        }
        f.NeuesSpiel1Click();
        f.ZeitTimer->setEnabled(false);
        if (when == u"aborted") {
            game.click(game.tileCentre(1));
            game.moveTo(QPoint(300, 208));
            f.Spielabbrechen1Click(); // answered Ja by the script
            QCOMPARE(game.board().PickedTile(), 1);
            game.cues.played.clear();
            const QString before = boardState(f);
            typeScript(f, script);
            QCOMPARE(boardState(f), before);
            QCOMPARE(game.cues.played, QVector<Cue>{});
            return;
        }
        if (when == u"game end") {
            // Ranks whose points the game cannot reach: the game end pauses one second.
            ScoreTable table{};
            for (int rank = 1; rank <= 10; ++rank)
                table[rank].Points = 1000;
            game.exeDir.write(QStringLiteral("Rekorde.dat"),
                              QByteArray(reinterpret_cast<const char*>(&table), sizeof table));
            game.state().Round = 11; // the word on the board is the tenth
            QString before, after;
            QVector<Cue> cuesInPause;
            bool inPause = false;
            QTimer::singleShot(300, &f, [&] {
                inPause = f.Wait->Enabled();
                game.cues.played.clear();
                before = boardState(f);
                typeScript(f, script);
                after = boardState(f);
                cuesInPause = game.cues.played;
            });
            typeScript(f, QStringLiteral("ab")); // the last word, right: the game ends
            QTRY_VERIFY(inPause);                // the pause runs on after the check
            QCOMPARE(after, before);
            QCOMPARE(cuesInPause, QVector<Cue>{});
            QTRY_COMPARE(f.Panel3->Caption(), QStringLiteral("Willkommen!"));
            return;
        }
        typeScript(f, QStringLiteral("b"));
        game.cues.played.clear();
        const QString before = boardState(f);
        if (when == u"box") {
            // A real message box, as "Spiel abbrechen" asks; keys go to the main window
            // while it is open, then it is answered No.
            MessageBoxes boxes(&f);
            QString during;
            QTimer::singleShot(200, &f, [&] {
                typeScript(f, script);
                during = boardState(f);
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->reject();
            });
            QVERIFY(!boxes.ask(QStringLiteral("Laufendes Spiel abbrechen?")));
            QCOMPARE(during, before);
        } else if (when == u"menu") {
            f.Button1Click();
            QVERIFY(f.PopupMenu1->isVisible());
            game.cues.played.clear();
            typeScript(f, script); // Escape, last, closes the menu
            QVERIFY(!f.PopupMenu1->isVisible());
        } else {
            f.setEnabled(false); // as the new-record, high-score and settings windows do
            typeScript(f, script);
            f.setEnabled(true);
        }
        QCOMPARE(boardState(f), before);
        QCOMPARE(game.cues.played, QVector<Cue>{});
    }

    // F10 and the context-menu key open the menu where "Menü" opens it, with its cue, in
    // every state of the game, on its first item that can be chosen, so Return chooses it.
    // Space on the focused "Menü" is still the button's: the menu opens on no item, as for a
    // click.
    void menuKeys_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("active");
        const QString hint = QStringLiteral("Hinweis");
        QTest::newRow("F10 on the welcome screen")
            << Qt::Key_F10 << "welcome" << hint << "NeuesSpiel1";
        QTest::newRow("F10 in a round") << Qt::Key_F10 << "round" << hint << "Hinweisanzeigen1";
        QTest::newRow("F10 in a round without a hint to sell")
            << Qt::Key_F10 << "round" << QString() << "Buchstabezeigen1";
        QTest::newRow("F10 while carrying")
            << Qt::Key_F10 << "carrying" << hint << "Hinweisanzeigen1";
        QTest::newRow("menu key on the welcome screen")
            << Qt::Key_Menu << "welcome" << hint << "NeuesSpiel1";
        QTest::newRow("menu key in a round")
            << Qt::Key_Menu << "round" << hint << "Hinweisanzeigen1";
        QTest::newRow("Space on the focused button") << Qt::Key_Space << "round" << hint << "";
    }
    void menuKeys() {
        QFETCH(Qt::Key, key);
        QFETCH(QString, when);
        QFETCH(QString, hint);
        QFETCH(QString, active);
        GameFixture game({{QStringLiteral("Abc"), hint}}, kInOrderAlphabetical);
        game.show();
        game.f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.f()));
        TForm1& f = game.f();
        QCOMPARE(QApplication::focusWidget(), f.Button1);

        // Where the button opens the menu, clicked with the mouse.
        game.click(f.Button1->geometry().center());
        QVERIFY(f.PopupMenu1->isVisible());
        const QPoint clickedAt = f.PopupMenu1->pos();
        f.PopupMenu1->close();
        QTRY_VERIFY(!f.PopupMenu1->isVisible());
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));

        if (when != u"welcome") {
            f.NeuesSpiel1Click();
            f.ZeitTimer->setEnabled(false);
        }
        if (when == u"carrying")
            game.click(game.tileCentre(1));
        game.cues.played.clear();
        const QString before = boardState(f);

        pressKey(f, key, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
        QVERIFY(f.PopupMenu1->isVisible());
        QCOMPARE(f.PopupMenu1->pos(), clickedAt);
        QCOMPARE(game.cues.played, QVector<Cue>{Cue::Button});
        QCOMPARE(boardState(f), before);
        QAction* const item = f.PopupMenu1->activeAction();
        QCOMPARE(item ? item->objectName() : QString(), active);
        if (!item) {
            f.PopupMenu1->close();
            return;
        }
        // Return chooses it.
        QSignalSpy chosen(item, &QAction::triggered);
        QTest::keyClick(f.PopupMenu1, Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        QTRY_VERIFY(!f.PopupMenu1->isVisible());
    }

    // Letters held with Ctrl, Alt or Meta are commands, not typing.
    void commandLettersTypeNothing_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Meta") << Qt::KeyboardModifiers(Qt::MetaModifier);
    }
    void commandLettersTypeNothing() {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Round r(QStringLiteral("Abc"));
        const QString before = boardState(r.f());
        pressKey(r.f(), Qt::Key_A, QStringLiteral("a"), modifiers);
        QCOMPARE(boardState(r.f()), before);
        QCOMPARE(r.game.cues.played, QVector<Cue>{});
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "tst_keyboard_play.moc"
