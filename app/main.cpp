// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDir>
#include <malloc.h>

#include "DataFolder.h"
#include "DisplayPlatform.h"
#include "FontWarmUp.h"
#include "MessageBoxes.h"
#include "ProcessSignals.h"
#include "Program.h"
#include "ProgramFolder.h"
#include "SingleInstance.h"
#include "TForm1.h"
#include "WaylandWindows.h"
#include "WindowOnScreen.h"

namespace {

QString runningGameDoesNotAnswer(const QString& dataDir) {
    return QStringLiteral("Mirelo läuft schon mit den Wörtern, Einstellungen und Rekorden in\n"
                          "%1\n\nBitte wechsle zu diesem Spiel.")
        .arg(QDir::toNativeSeparators(dataDir));
}

// Blocks of 128 KiB and more (a cue converted for the audio device, a box's pixels) get
// pages of their own, which go back to the system when freed. By default glibc raises that
// bound to the largest such block freed so far, and every later one comes from the heap,
// which keeps what it once held: after a game that was 2 MB more than it needed.
void keepLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

} // namespace

int main(int argc, char* argv[]) {
    // First of all, before any thread is started: a shutdown or a logout while the program
    // starts ends it as "Beenden" does, once the game that handles them is made.
    ProcessSignals::holdUntilHandled();
    keepLargeBlocksApart();
    askForPlatform();
    FontWarmUp fonts; // while Qt and the windows are made
    QApplication application(argc, argv);
    const FontWarmUp::WhileApplicationLives fontsInApplication = fonts.applicationMade();
    application.setApplicationName(QStringLiteral("Mirelo"));
    application.setDesktopFileName(QStringLiteral("io.github.mirelo.Mirelo"));
    application.setQuitOnLastWindowClosed(false); // the main window's close ends the program
    if (WaylandWindows::needed())
        new WaylandWindows(&application);

    const ProgramFolder programFolder(ProgramFolder::runningExecutable());
    const QString exeDir = programFolder.path();
    const ProgramFiles files = findProgramFiles(exeDir);
    const DataFolder data = files.installed
                                ? chooseInstalledDataFolder(files.shippedDir, playerDataFolder())
                                : chooseDataFolder(exeDir, playerDataFolder());

    // One game per data folder: a second start brings the running game to the front.
    SingleInstance instance(data.dir);
    switch (instance.outcome()) {
    case SingleInstance::Outcome::HandedOver:
        return 0;
    case SingleInstance::Outcome::Unreachable:
        // This start holds nothing to give up; a shutdown may end it while its box is open.
        ProcessSignals::stopHolding();
        MessageBoxes().error(runningGameDoesNotAnswer(data.dir));
        return 1;
    case SingleInstance::Outcome::First:
    case SingleInstance::Outcome::Unguarded:
        break;
    }
    Program program(files.shippedDir, data, files.soundModule);
    instance.onStartedAgain(
        [&program, &instance] { program.bringToFront(instance.activationToken()); });
    QObject::connect(&application, &QCoreApplication::aboutToQuit,
                     [&instance] { instance.release(); });
    fonts.wait();
    showOnScreen(&program.mainWindow());
    return application.exec();
}
