#include <QApplication>
#include <QDir>
#include <QTime>

#include "app/TForm1.h"
#include "game/RandomSource.h"
#include "game/SoundOutput.h"
#include "scores/TForm2.h"
#include "scores/TForm3.h"
#include "settings/TForm4.h"
#include "ui/MessageBoxes.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Mirelo"));
    application.setDesktopFileName(QStringLiteral("io.github.mirelo.Mirelo"));
    application.setQuitOnLastWindowClosed(false); // the main window's close ends the program

    SoundOutput sound;
    MessageBoxes dialogs;
    RandomSource random(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    const QString exeDir =
        QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');

    TForm1 form1({sound.cues(), sound.music(), dialogs, random, exeDir});
    dialogs.setOwner(&form1);
    TForm2 form2(form1.State(), sound.cues(), &form1, todayAsShortDate);
    TForm3 form3(form1.State(), sound.cues(), &form1);
    TForm4 form4(form1.State(), sound.cues(), dialogs, &form1);
    form1.setOtherWindows(&form2, &form3, &form4);

    form1.show();
    return application.exec();
}
