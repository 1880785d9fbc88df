// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game kept in a folder whose path is longer than 255 characters reads and writes its
// files in that folder, so a saved word and a record are there after a restart.
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Controls.h"
#include "Fixtures.h"
#include "GameFixture.h"
#include "LetterIndex.h"
#include "RandomSource.h"
#include "TForm1.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"
#include "WordListView.h"

namespace {

// Prepares a word list and a settings file in a deeply nested folder, then runs the game there
// twice through its forms. The first run adds a word and earns a record, and its block ends before
// the files are listed, so the second run can know both only from disk. The recursive listing
// starts at the temporary directory rather than at the long folder, so it also catches a file
// written further up.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // QDirIterator promises no order; sorting lets the result be compared with a fixed list,
    // itself written in sorted order.
    files.sort();
    return files;
}

} // namespace

class LongFolderPathTest : public QObject {
    Q_OBJECT
  private slots:
    void wordAndRecordSurviveARestart_data() {
        QTest::addColumn<int>("minimumLength");
        QTest::newRow("256 characters") << 256;
        QTest::newRow("600 characters") << 600;
    }
    void wordAndRecordSurviveARestart() {
        QFETCH(int, minimumLength);
        QTemporaryDir base;
        QVERIFY(base.isValid());
        QString folder = base.path();
        // The length comes from many short parts, because common file systems limit a single name
        // to 255 bytes. Each part adds 31 characters and the digits of the length so far: a base
        // of 20 grows to 53, 86, 119, 153, 187, 221, 255 and, since 255 is still below 256, to
        // 289.
        while (folder.size() < minimumLength)
            folder +=
                QStringLiteral("/Spiele-und-Woerter-von-Mirelo-") + QString::number(folder.size());
        QVERIFY(QDir().mkpath(folder));
        // File names are appended directly to this string, and ExeDir is compared with it, slash
        // included.
        folder += QLatin1Char('/');
        QVERIFY(folder.size() >= minimumLength);

        const WordTable table = makeWordTable({{QStringLiteral("Haus"), QStringLiteral("Dach")}});
        QFile words(folder + QStringLiteral("WordData.dat"));
        QVERIFY(words.open(QIODevice::WriteOnly));
        words.write(reinterpret_cast<const char*>(&table), sizeof table);
        words.close();
        QFile settings(folder + QStringLiteral("Settings.dat"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        // The second byte becomes LetterOrder. Without a file that value is 0, so the 1 expected
        // below shows that this file was read.
        settings.write(QByteArray("\x01\x01", 2));
        settings.close();

        {
            FolderGame run(folder, 3);
            QCOMPARE(run.form1->sharedState().ExeDir, folder);
            QCOMPARE(int(run.form1->sharedState().GameSettings.LetterOrder), 1); // read at start

            run.form1->Einstellungen1Click();
            QCOMPARE(run.listedWords(), QStringList{"Haus"});
            QTest::keyClicks(run.form4->Edit1, QStringLiteral("Zyklop"));
            QTest::keyClicks(run.form4->Edit2, QStringLiteral("Riese"));
            QTest::mouseClick(run.form4->Button2, Qt::LeftButton);
            QTest::mouseClick(run.form4->Button3, Qt::LeftButton);

            run.form1->NeuesSpiel1Click();
            QVERIFY2(run.form1->sharedState().CurrentWord >= 1, "the word list was not found");
            run.form1->sharedState().Round = 11;
            solveWordOnBoard(*run.form1);
            QVERIFY(run.form2->isVisible()); // no table yet: a record
            QTest::keyClicks(run.form2->Edit1, QStringLiteral("Zoe"));
            QTest::mouseClick(run.form2->Button1, Qt::LeftButton);
            QVERIFY(!run.form2->isVisible());
            QVERIFY(run.dialogs.informed.filter(QStringLiteral("gespeichert")).isEmpty());
        }

        // Every file the game wrote lies in its own folder.
        QCOMPARE(filesBelow(base.path()), QStringList({folder + QStringLiteral("Rekorde.dat"),
                                                       folder + QStringLiteral("Settings.dat"),
                                                       folder + QStringLiteral("WordData.dat")}));

        FolderGame restart(folder, 3);
        restart.form1->Einstellungen1Click();
        // Haus was in the prepared table; Zyklop can only come from the first run's save.
        QCOMPARE(restart.listedWords(), QStringList({"Haus", "Zyklop"}));
        QTest::mouseClick(restart.form4->Button3, Qt::LeftButton);
        restart.form1->Bestenlisteanzeigen1Click();
        QCOMPARE(restart.form3->ScoreCells[1]->Caption(), QStringLiteral("Zoe"));
    }
};

QTEST_MAIN(LongFolderPathTest)
#include "tst_long_folder_path.moc"
