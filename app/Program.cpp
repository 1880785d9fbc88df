#include "Program.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTime>

#include "DataFolder.h"
#include "MessageBoxes.h"
#include "RandomSource.h"
#include "SoundMuting.h"
#include "SoundOutput.h"
#include "TForm1.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"

struct Program::Parts {
    Parts(const QString& exeDir, const QString& dataDir)
        : muting(sound.soundSwitch(), preferencesFile()),
          form1({sound.cues(), sound.music(), dialogs, random, exeDir, dataDir}),
          form2(form1.State(), sound.cues(), &form1, todayAsShortDate),
          form3(form1.State(), sound.cues(), &form1),
          form4(form1.State(), sound.cues(), dialogs, &form1) {
        muting.setMainWindow(&form1);
        dialogs.setOwner(&form1);
        form1.setOtherWindows(&form2, &form3, &form4);
    }

    SoundOutput sound;
    SoundMuting muting; // before the main window, whose start-up plays the music
    MessageBoxes dialogs;
    RandomSource random{static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay())};
    TForm1 form1;
    TForm2 form2;
    TForm3 form3;
    TForm4 form4;

    // The player's own choices beyond the game's options (the sound switch), kept apart
    // from the game's files.
    static QString preferencesFile() {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Mirelo"),
                         QStringLiteral("Mirelo"))
            .fileName();
    }
};

Program::Program(const QString& exeDir) {
    const DataFolder data =
        chooseDataFolder(exeDir, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Beside the program, the main window takes the folder as it always has.
    parts_ = std::make_unique<Parts>(exeDir, data.besideProgram ? QString() : data.dir);
    if (!data.problem.isEmpty())
        parts_->dialogs.error(data.problem);
}
Program::~Program() = default;

TForm1& Program::mainWindow() {
    return parts_->form1;
}
