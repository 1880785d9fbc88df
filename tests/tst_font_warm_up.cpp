// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The font thread of the start-up: it reads the font configuration in the player's locale,
// fills the font database only where the platform made it with the application, and is done
// before the application it uses ends. Its work is given here, so that what it does and when
// can be seen.
#include <QTest>
#include <atomic>
#include <chrono>
#include <clocale>
#include <thread>

#include "FontWarmUp.h"

namespace {

// What the thread did, written by it and read once it is done.
struct Seen {
    std::string localeAtReading;
    std::atomic<bool> filled{false};
};

FontWarmUp::Steps watchedSteps(Seen& seen, bool databaseWithApplication,
                               std::function<void()> whileFilling = {}) {
    return {[&seen] { seen.localeAtReading = std::setlocale(LC_ALL, nullptr); },
            [databaseWithApplication] { return databaseWithApplication; },
            [&seen, whileFilling] {
                if (whileFilling)
                    whileFilling();
                seen.filled = true;
            }};
}

} // namespace

class FontWarmUpTest : public QObject {
    Q_OBJECT
  private slots:
    // fontconfig reads numbers in its files by the C locale's rules: the player's locale is
    // set before the thread starts, not by the application under its feet.
    void theConfigurationIsReadInThePlayersLocale() {
        const QByteArray before = qgetenv("LC_ALL");
        qputenv("LC_ALL", "C.UTF-8");
        std::setlocale(LC_ALL, "C");
        Seen seen;
        {
            FontWarmUp fonts(watchedSteps(seen, false));
            fonts.wait();
        }
        qputenv("LC_ALL", before);
        std::setlocale(LC_ALL, "C");
        QCOMPARE(QByteArray::fromStdString(seen.localeAtReading), QByteArray("C.UTF-8"));
    }

    void theDatabaseIsFilledWhereThePlatformMadeIt_data() {
        QTest::addColumn<bool>("applicationMade");
        QTest::addColumn<bool>("databaseWithApplication");
        QTest::addColumn<bool>("filled");
        QTest::newRow("made with the application") << true << true << true;
        QTest::newRow("made at its first use") << true << false << false;
        QTest::newRow("no application made") << false << true << false;
    }
    void theDatabaseIsFilledWhereThePlatformMadeIt() {
        QFETCH(bool, applicationMade);
        QFETCH(bool, databaseWithApplication);
        QFETCH(bool, filled);
        Seen seen;
        FontWarmUp fonts(watchedSteps(seen, databaseWithApplication));
        if (applicationMade) {
            const FontWarmUp::WhileApplicationLives guard = fonts.applicationMade();
            fonts.wait();
        } else {
            fonts.wait();
        }
        QCOMPARE(seen.filled.load(), filled);
    }

    // The thread uses the application's font database: the guard made after the application
    // ends before it and waits for the thread, also when the program ends early (a start that
    // hands over to the running game ends right after making its application).
    void theGuardOutlivesTheThreadsUseOfTheApplication() {
        Seen seen;
        std::atomic<bool> applicationLives{true};
        std::atomic<bool> usedAfterItsEnd{false};
        FontWarmUp fonts(watchedSteps(seen, true, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200)); // a slow disk
            if (!applicationLives)
                usedAfterItsEnd = true;
        }));
        { const FontWarmUp::WhileApplicationLives guard = fonts.applicationMade(); }
        applicationLives = false; // the application ends here
        QVERIFY(seen.filled);
        fonts.wait();
        QVERIFY(!usedAfterItsEnd);
    }
};

QTEST_GUILESS_MAIN(FontWarmUpTest)
#include "tst_font_warm_up.moc"
