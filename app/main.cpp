#include <QApplication>

#include "Program.h"
#include "ProgramFolder.h"
#include "SoundModule.h"
#include "TForm1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Mirelo"));
    application.setDesktopFileName(QStringLiteral("io.github.mirelo.Mirelo"));
    application.setQuitOnLastWindowClosed(false); // the main window's close ends the program

    const ProgramFolder programFolder(ProgramFolder::runningExecutable());
    const QString exeDir = programFolder.path();
    Program program(exeDir, exeDir + QLatin1String(kSoundModuleFile));
    program.mainWindow().show();
    return application.exec();
}
