#include "Program.h"

#include <QStandardPaths>
#include <QTime>

#include "DataFolder.h"
#include "MessageBoxes.h"
#include "RandomSource.h"
#include "SoundOutput.h"
#include "TForm1.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"

struct Program::Parts {
    Parts(const QString& exeDir, const QString& dataDir)
        : form1({sound.cues(), sound.music(), dialogs, random, exeDir, dataDir}),
          form2(form1.State(), sound.cues(), recordDialogs, &form1, todayAsShortDate),
          form3(form1.State(), sound.cues(), &form1),
          form4(form1.State(), sound.cues(), settingsDialogs, &form1) {
        // Each window's boxes stand over that window.
        dialogs.setOwner(&form1);
        recordDialogs.setOwner(&form2);
        settingsDialogs.setOwner(&form4);
        form1.setOtherWindows(&form2, &form3, &form4);
    }

    SoundOutput sound;
    MessageBoxes dialogs;
    MessageBoxes recordDialogs;
    MessageBoxes settingsDialogs;
    RandomSource random{static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay())};
    TForm1 form1;
    TForm2 form2;
    TForm3 form3;
    TForm4 form4;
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
