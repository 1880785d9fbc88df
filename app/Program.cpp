// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

#include <QApplication>
#include <QEvent>
#include <QSettings>
#include <QTime>
#include <QTimer>
#include <functional>

#include "Accessibility.h"
#include "DataFolder.h"
#include "DeferredSound.h"
#include "MessageBoxes.h"
#include "ProcessSignals.h"
#include "ProcessorToLeave.h"
#include "RandomSource.h"
#include "ShortDate.h"
#include "SoundMuting.h"
#include "TForm1.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"
#include "WindowOnScreen.h"

namespace {

// The sound starts once the main window has shown its first frame, so that loading the
// sound libraries, opening the audio device, decoding the cues and loading the instruments
// do not hold the window back; should no frame come (a window started hidden), it starts
// after a while all the same.
constexpr int kSoundAtTheLatestMs = 2000;

// Calls `then` once, as soon as the window's first frame has been painted.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, this, then_); // after the frame is flushed
        }
        return false;
    }

  private:
    QWidget* window_;
    std::function<void()> then_;
};

} // namespace

// The program's parts, in the order they are made. The windows the main window opens are
// made when it first opens them: most runs never show some of them.
struct Program::Parts : OtherWindows {
    Parts(const QString& exeDir, const QString& dataDir)
        : muting(sound, Program::preferencesFile()),
          form1({sound, sound, dialogs, random, exeDir, dataDir, this, {}, [] {
                     // The helper leaves the main thread's processor before it works.
                     return [mainProcessor = ProcessorToLeave()] { mainProcessor.leave(); };
                 }}) {
        muting.setMainWindow(&form1);
    }

    TForm2* newRecordDialog() override {
        if (!form2) {
            form2 = std::make_unique<TForm2>(form1.sharedState(), sound, recordDialogs, &form1,
                                             todayAsShortDate);
            recordDialogs.setOwner(form2.get()); // its boxes stand over it
        }
        return form2.get();
    }
    TForm3* highScoreWindow() override {
        if (!form3)
            form3 = std::make_unique<TForm3>(form1.sharedState(), sound, &form1);
        return form3.get();
    }
    TForm4* settingsWindow() override {
        if (!form4) {
            form4 = std::make_unique<TForm4>(form1.sharedState(), sound, settingsDialogs, &form1);
            settingsDialogs.setOwner(form4.get());
        }
        return form4.get();
    }

    // A shutdown or a logout ends the game as "Beenden" does, without its question, and also
    // while a window holds the main window (which would refuse a quit that closes it).
    ProcessSignals processSignals{[] { QCoreApplication::exit(0); }};
    DeferredSound sound;
    SoundMuting muting; // before the main window, whose start-up plays the music
    MessageBoxes dialogs;
    MessageBoxes recordDialogs;
    MessageBoxes settingsDialogs;
    RandomSource random{static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay())};
    TForm1 form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
};

Program::Program(const QString& exeDir, const QString& soundModule)
    : Program(exeDir, chooseDataFolder(exeDir, playerDataFolder()), soundModule) {}

Program::Program(const QString& exeDir, const DataFolder& data, const QString& soundModule) {
    installAccessibility(); // before the first window
    // Beside the program, the main window takes the folder as it always has.
    parts_ = std::make_unique<Parts>(exeDir, data.besideProgram ? QString() : data.dir);
    // Everything is made; connect what the parts need of each other, then start.
    Parts& p = *parts_;
    p.dialogs.setOwner(&p.form1);
    const auto startSound = [&p, soundModule] { p.sound.load(soundModule); };
    new AfterFirstPaint(&p.form1, startSound);
    QTimer::singleShot(kSoundAtTheLatestMs, &p.form1, startSound);
    p.form1.FormCreate();
    if (!data.problem.isEmpty())
        p.dialogs.error(data.problem);
}

Program::~Program() = default;

TForm1& Program::mainWindow() {
    return parts_->form1;
}

void Program::bringToFront(const QByteArray& activationToken) {
    TForm1& main = parts_->form1;
    // A window whose showing the window manager lost is mapped now, or never; a minimized one
    // is on the screen for this and comes back below.
    showAgainIfOffScreen(&main);
    main.setWindowState(main.windowState() & ~Qt::WindowMinimized);
    main.show();
    main.raise();
    QWidget* front = &main;
    for (QWidget* other : std::initializer_list<QWidget*>{parts_->form2.get(), parts_->form3.get(),
                                                          parts_->form4.get()})
        if (other && other->isVisible()) {
            other->raise();
            front = other;
        }
    if (QWidget* box = QApplication::activeModalWidget()) {
        box->raise();
        front = box;
    }
    // Qt's Wayland platform takes the token from the environment as the window asks to be
    // activated; X11 has no use for it.
    const bool withToken =
        !activationToken.isEmpty() && QGuiApplication::platformName().startsWith(u"wayland");
    if (withToken)
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    front->activateWindow();
    if (withToken)
        qunsetenv("XDG_ACTIVATION_TOKEN");
}

QString Program::preferencesFile() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Mirelo"),
                     QStringLiteral("Mirelo"))
        .fileName();
}
