// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up as app/main.cpp runs it: everything is made and connected before
// the main window starts, so the message that the song is missing belongs to that window.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "Controls.h"
#include "GameFixture.h"
#include "Program.h"
#include "TForm1.h"

class ProgramTest : public QObject {
    Q_OBJECT

  private slots:
    void songMessageBelongsToTheMainWindow_data() {
        QTest::addColumn<bool>("songThere");
        QTest::newRow("song missing") << false;
        QTest::newRow("song there") << true;
    }
    void songMessageBelongsToTheMainWindow() {
        QFETCH(bool, songThere);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (songThere)
            QVERIFY(QFile::copy(QFINDTESTDATA("../assets/music/Song1.mid"),
                                dir.filePath(QStringLiteral("Song1.mid"))));

        // The box is modal: answer it from the event loop it runs, noting whose it is.
        int boxes = 0;
        QWidget* owner = nullptr;
        QString text;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++boxes;
            owner = box->parentWidget();
            text = box->text();
            box->buttons().first()->click();
        });
        answer.start();
        Program program(dir.path() + QLatin1Char('/'), soundModule());
        answer.stop();

        QWidget* mainWindow = &program.mainWindow();
        if (songThere) {
            QCOMPARE(boxes, 0);
        } else {
            QCOMPARE(boxes, 1);
            QCOMPARE(owner, mainWindow);
            QVERIFY2(text.startsWith(QStringLiteral("Die Musikdatei „Song1.mid“ konnte nicht")),
                     qPrintable(text));
        }
        // The start-up ran on to the welcome screen either way.
        QVERIFY(mainWindow->findChild<QWidget*>(QStringLiteral("HomePanel10")));
        QCOMPARE(program.mainWindow().Panel3->Caption(), QStringLiteral("Willkommen!"));
    }
};

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
