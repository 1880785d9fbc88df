#include "Program.h"

#include <QTime>

#include "MessageBoxes.h"
#include "RandomSource.h"
#include "SoundOutput.h"
#include "TForm1.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"

struct Program::Parts {
    explicit Parts(const QString& exeDir)
        : form1({sound.cues(), sound.music(), dialogs, random, exeDir}),
          form2(form1.State(), sound.cues(), &form1, todayAsShortDate),
          form3(form1.State(), sound.cues(), &form1),
          form4(form1.State(), sound.cues(), dialogs, &form1) {
        dialogs.setOwner(&form1);
        form1.setOtherWindows(&form2, &form3, &form4);
    }

    SoundOutput sound;
    MessageBoxes dialogs;
    RandomSource random{static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay())};
    TForm1 form1;
    TForm2 form2;
    TForm3 form3;
    TForm4 form4;
};

Program::Program(const QString& exeDir) : parts_(std::make_unique<Parts>(exeDir)) {}
Program::~Program() = default;

TForm1& Program::mainWindow() {
    return parts_->form1;
}
