// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

#include "InstallLayout.h"
#include "SoundModule.h"

// Turns the executable's raw path into a folder path that a QString can carry, then picks the
// shipped files and sound module from it. When path() goes through a descriptor, it works only
// while this object lives, since the destructor closes that descriptor.
ProgramFolder::ProgramFolder(const QByteArray& executable) {
    const qsizetype slash = executable.lastIndexOf('/');
    if (!executable.startsWith('/') || slash < 0)
        return;
    // For "/game" the slash is at 0, and the minimum of 1 keeps "/" instead of an empty name.
    const QByteArray folder = executable.left(qMax<qsizetype>(slash, 1));
    const QString name = QFile::decodeName(folder);
    // Decoding loses invalid bytes, so only a name that encodes back to the same bytes can be used
    // as text.
    if (QFile::encodeName(name) == folder) {
        path_ = name.endsWith(QLatin1Char('/')) ? name : name + QLatin1Char('/');
        return;
    }
    fd_ = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0)
        path_ = QStringLiteral("/proc/self/fd/%1/").arg(fd_);
}

ProgramFolder::~ProgramFolder() {
    if (fd_ >= 0)
        ::close(fd_);
}

QByteArray ProgramFolder::runningExecutable() {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink cuts a long path without an error, so a completely filled buffer counts as failure.
    if (length <= 0 || length == ssize_t(sizeof buffer))
        return {};
    return QByteArray(buffer, qsizetype(length));
}

ProgramFiles findProgramFiles(const QString& exeDir) {
    // The paths are not cleaned: a program folder reached as /proc/self/fd/N/ leads up
    // through the folder it stands for, not through /proc.
    const QString shipped = exeDir + QLatin1String(kShippedFromProgram);
    // An empty exeDir would leave the layout's path to be tested with no program folder before it.
    if (!exeDir.isEmpty() && QFileInfo(shipped).isDir())
        return {shipped,
                exeDir + QLatin1String(kModuleFromProgram) + QLatin1String(kSoundModuleFile), true};
    return {exeDir, exeDir + QLatin1String(kSoundModuleFile), false};
}
