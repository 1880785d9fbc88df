// The game flow: welcome screen, new game, abort, game end and quitting.
#include <QAction>
#include <QTest>

#include "BoardGeometry.h"
#include "Controls.h"
#include "GameFixture.h"
#include "LetterIndex.h"
#include "VclTimer.h"

namespace {

QVector<std::pair<QString, QString>> elevenWords() {
    QVector<std::pair<QString, QString>> words;
    for (const char* w : {"Eins", "Zwei", "Drei", "Vier", "Tisch", "Sechs", "Sieben", "Acht",
                          "Neun", "Zehn", "Elf"})
        words.append({QString::fromLatin1(w), QStringLiteral("Zahl")});
    return words;
}

QStringList visibleItems(TForm1& form) {
    QStringList items;
    for (QAction* item :
         {form.NeuesSpiel1, form.Hinweisanzeigen1, form.Buchstabezeigen1, form.Einstellungen1,
          form.Bestenlisteanzeigen1, form.Spielabbrechen1, form.Beenden1})
        if (item->isVisible())
            items << item->text();
    return items;
}

const QStringList kWelcomeMenu{"Neues Spiel", "Einstellungen", "Bestenliste zeigen", "Beenden"};
const QStringList kPlayingMenu{"Hinweis anzeigen", "Buchstabe zeigen", "Spiel abbrechen"};

QByteArray scoreFileWithRankTenAt(std::int32_t points) {
    ScoreTable table{};
    for (int r = 1; r <= 10; ++r)
        table[r].Points = points + (10 - r) * 10;
    return QByteArray(reinterpret_cast<const char*>(&table), sizeof table);
}

} // namespace

class GameFlowTest : public QObject {
    Q_OBJECT
  private slots:
    void welcomeAndPlayingMenus() {
        GameFixture game(elevenWords());
        QCOMPARE(visibleItems(game.f()), kWelcomeMenu);
        game.f().NeuesSpiel1Click();
        QCOMPARE(visibleItems(game.f()), kPlayingMenu);
        QVERIFY(!game.f().IntroTimer->Enabled());
        QCOMPARE(game.music.calls.last(), QStringLiteral("pause"));
        QCOMPARE(game.state().Score, 0);
        QCOMPARE(game.f().Panel1->Caption(), QStringLiteral("0"));
    }

    void welcomeAnimationNeverShowsUe() {
        GameFixture game;
        QSet<qint64> shown;
        for (int i = 0; i < 2000; ++i) {
            game.f().IntroTimer->tick();
            for (int c = 1; c <= Board::kColumns; ++c) {
                QCOMPARE(game.f().TilePanels[c]->Tag, -1);
                if (!game.f().TilePanels[c]->isHidden())
                    shown.insert(game.f().TileImages[c]->Picture().cacheKey());
            }
        }
        const QSet<qint64> ue{game.f().ImageList[kLetterUe].cacheKey()};
        QVERIFY(!shown.intersects(ue));
        QCOMPARE(shown.size(), kLetterPictureCount - 1);
    }

    void abort_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void abort() {
        QFETCH(bool, yes);
        GameFixture game(elevenWords());
        game.f().NeuesSpiel1Click();
        game.f().Buchstabezeigen1Click(); // a revealed letter, gone after a Yes
        game.dialogs.answers = {yes};
        game.cues.played.clear();
        game.f().Spielabbrechen1Click();
        QCOMPARE(game.dialogs.asked.last(), QStringLiteral("Laufendes Spiel abbrechen?"));
        QCOMPARE(game.cues.played.first(), Cue::MenuItem);
        QCOMPARE(game.f().IntroTimer->Enabled(), yes);
        QCOMPARE(game.f().ZeitTimer->Enabled(), !yes);
        QCOMPARE(visibleItems(game.f()), yes ? kWelcomeMenu : kPlayingMenu);
        if (yes) {
            QCOMPARE(game.f().Panel3->Caption(), QStringLiteral("Willkommen!"));
            QCOMPARE(game.f().Panel1->Caption(), QString());
            QCOMPARE(game.f().Panel2->Caption(), QString());
            for (int c = 1; c <= Board::kColumns; ++c)
                QCOMPARE(game.f().SlotPanels[c]->Caption(), QString());
            QCOMPARE(game.music.calls.last(), QStringLiteral("play"));
        }
    }

    void abortWhileCarryingKeepsTheCarryUntilSentHome() {
        GameFixture game(elevenWords());
        game.show();
        game.f().NeuesSpiel1Click();
        game.click(game.tileCentre(1));
        QCOMPARE(game.state().PickedTile, 1);
        game.f().Spielabbrechen1Click();
        QCOMPARE(game.state().PickedTile, 1);
        game.moveTo(QPoint(300, 208));
        QCOMPARE(game.f().TilePanels[1]->geometry().center() + QPoint(1, 1), QPoint(300, 208));
        game.release(QPoint(300, 208), Qt::RightButton);
        QCOMPARE(game.state().PickedTile, 0);
        QCOMPARE(game.cues.played.last(), Cue::SendHome);
    }

    void gameEndWithRecordOpensDialogAndWelcomesAtOnce() {
        GameFixture game(elevenWords());
        game.exeDir.write(QStringLiteral("Rekorde.dat"), scoreFileWithRankTenAt(5));
        game.f().NeuesSpiel1Click();
        game.state().Score = 0;
        game.state().Round = 11;
        game.cues.played.clear();
        game.state().RoundPoints = 5; // the tenth word, solved with 5 points to spare
        game.solveWordByTags();
        QCOMPARE(game.state().Score, 5);
        QVERIFY(game.cues.played.contains(Cue::NewRecord));
        QVERIFY(game.f().IntroTimer->Enabled());
        QCOMPARE(game.f().Panel1->Caption(), QStringLiteral("5"));
    }

    void gameEndWithoutRecordPausesOneSecond() {
        GameFixture game(elevenWords());
        game.show();
        game.exeDir.write(QStringLiteral("Rekorde.dat"), scoreFileWithRankTenAt(500));
        game.f().NeuesSpiel1Click();
        game.state().Round = 11;
        bool sawPause = false;
        // While the pause runs the window shows "Spielende" and handles events.
        QTimer::singleShot(300, [&] {
            sawPause = game.f().Panel3->Caption() == QStringLiteral("Spielende") &&
                       game.f().Wait->Enabled();
        });
        game.solveWordByTags();
        QVERIFY(sawPause);
        QVERIFY(!game.cues.played.contains(Cue::NewRecord));
        QVERIFY(!game.f().Wait->Enabled());
        QCOMPARE(game.f().Panel3->Caption(), QStringLiteral("Willkommen!"));
        QCOMPARE(visibleItems(game.f()), kWelcomeMenu);
    }

    void negativeScoreAgainstEmptyTableIsNoRecord() {
        GameFixture game(elevenWords());
        game.f().NeuesSpiel1Click();
        game.state().Round = 11;
        game.state().Score = -40;
        game.state().RoundPoints = 0;
        game.solveWordByTags();
        QVERIFY(!game.cues.played.contains(Cue::NewRecord));
    }

    void quit_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void quit() {
        QFETCH(bool, yes);
        GameFixture game;
        game.dialogs.answers = {yes};
        bool quitRequested = false;
        game.onQuit = [&] { quitRequested = true; };
        game.f().Beenden1Click();
        QCOMPARE(game.dialogs.asked, QStringList{QStringLiteral("Programm verlassen?")});
        QCOMPARE(game.cues.played, QVector<Cue>{Cue::MenuItem});
        QCOMPARE(quitRequested, yes);
    }

    void closingTheWindowDuringAGameQuitsWithoutAQuestion() {
        GameFixture game(elevenWords());
        game.show();
        game.f().NeuesSpiel1Click();
        bool quitRequested = false;
        game.onQuit = [&] { quitRequested = true; };
        game.f().close();
        QVERIFY(quitRequested);
        QVERIFY(game.dialogs.asked.isEmpty());
    }
};

QTEST_MAIN(GameFlowTest)
#include "tst_game_flow.moc"
