// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "DataFolder.h"
#include "DisplayPlatform.h"
#include "GameSettings.h"
#include "LeftoverFiles.h"
#include "MessageBoxes.h"
#include "Program.h"
#include "ProgramFolder.h"
#include "ScoreTable.h"
#include "SingleInstance.h"
#include "SoundModule.h"
#include "TForm1.h"
#include "WordTable.h"

namespace {

QString runningGameDoesNotAnswer(const QString& dataDir) {
    return QStringLiteral("Mirelo läuft schon mit den Wörtern, Einstellungen und Rekorden in\n"
                          "%1\n\nBitte wechseln Sie zu diesem Spiel.")
        .arg(QDir::toNativeSeparators(dataDir));
}

} // namespace

int main(int argc, char* argv[]) {
    const QDateTime started = QDateTime::currentDateTime();
    askForPlatform();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Mirelo"));
    application.setDesktopFileName(QStringLiteral("io.github.mirelo.Mirelo"));
    application.setQuitOnLastWindowClosed(false); // the main window's close ends the program

    const ProgramFolder programFolder(ProgramFolder::runningExecutable());
    const QString exeDir = programFolder.path();
    const DataFolder data = chooseDataFolder(exeDir, playerDataFolder());

    // One game per data folder: a second start brings the running game to the front.
    SingleInstance instance(data.dir);
    switch (instance.outcome()) {
    case SingleInstance::Outcome::HandedOver:
        return 0;
    case SingleInstance::Outcome::Unreachable:
        MessageBoxes().error(runningGameDoesNotAnswer(data.dir));
        return 1;
    case SingleInstance::Outcome::First:
    case SingleInstance::Outcome::Unguarded:
        break;
    }
    // No other game writes the data folder's files now. The preferences are shared with games
    // on other data folders, one of which may be saving them this moment (in milliseconds).
    if (instance.outcome() == SingleInstance::Outcome::First)
        removeLeftoverFiles(data.dir,
                            {QLatin1String(kWordFileName), QLatin1String(kSettingsFileName),
                             QLatin1String(kScoreFileName)},
                            started);
    const QFileInfo preferences(Program::preferencesFile());
    removeLeftoverFiles(preferences.path(), {preferences.fileName()}, started.addSecs(-60));

    Program program(exeDir, data, exeDir + QLatin1String(kSoundModuleFile));
    instance.onStartedAgain(
        [&program, &instance] { program.bringToFront(instance.activationToken()); });
    QObject::connect(&application, &QCoreApplication::aboutToQuit,
                     [&instance] { instance.release(); });
    program.mainWindow().show();
    return application.exec();
}
