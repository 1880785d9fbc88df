// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDir>

#include "Program.h"
#include "SoundModule.h"
#include "TForm1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Mirelo"));
    application.setDesktopFileName(QStringLiteral("io.github.mirelo.Mirelo"));
    application.setQuitOnLastWindowClosed(false); // the main window's close ends the program

    const QString exeDir =
        QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
    Program program(exeDir, exeDir + QLatin1String(kSoundModuleFile));
    program.mainWindow().show();
    return application.exec();
}
