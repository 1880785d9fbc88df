#include <QApplication>
#include <QDateTime>
#include <QFileInfo>

#include "DataFolder.h"
#include "GameSettings.h"
#include "LeftoverFiles.h"
#include "Program.h"
#include "ProgramFolder.h"
#include "ScoreTable.h"
#include "SoundModule.h"
#include "TForm1.h"
#include "WordTable.h"

int main(int argc, char* argv[]) {
    const QDateTime started = QDateTime::currentDateTime();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Mirelo"));
    application.setDesktopFileName(QStringLiteral("io.github.mirelo.Mirelo"));
    application.setQuitOnLastWindowClosed(false); // the main window's close ends the program

    const ProgramFolder programFolder(ProgramFolder::runningExecutable());
    const QString exeDir = programFolder.path();
    const DataFolder data = chooseDataFolder(exeDir, playerDataFolder());

    // What saves cut off by a crash left behind; a save under way now is younger than the
    // start. The preferences are shared with games on other data folders, one of which may
    // be saving them this moment (in milliseconds).
    removeLeftoverFiles(data.dir,
                        {QLatin1String(kWordFileName), QLatin1String(kSettingsFileName),
                         QLatin1String(kScoreFileName)},
                        started);
    const QFileInfo preferences(Program::preferencesFile());
    removeLeftoverFiles(preferences.path(), {preferences.fileName()}, started.addSecs(-60));

    Program program(exeDir, data, exeDir + QLatin1String(kSoundModuleFile));
    program.mainWindow().show();
    return application.exec();
}
