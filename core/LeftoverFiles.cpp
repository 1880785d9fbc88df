// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LeftoverFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

// Works in two passes over the folder: one pattern built from all the names picks out old
// temporary files, then each name's lock file is tested by trying to take it. A file that cannot
// be removed stays and is missing from the returned list.
QStringList removeLeftoverFiles(const QString& dir, const QStringList& fileNames,
                                const QDateTime& before) {
    QStringList escaped;
    for (const QString& name : fileNames)
        escaped << QRegularExpression::escape(name);
    const QRegularExpression temporary(
        QStringLiteral("^(%1)\\.[A-Za-z0-9]{6}$").arg(escaped.join(QLatin1Char('|'))));
    QStringList removed;
    const QDir folder(dir);
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        // The six characters must end the name, so WordData.dat.aBc12 stays, and so does a file
        // changed exactly at `before`.
        if (file.isSymLink() || !temporary.match(file.fileName()).hasMatch() ||
            file.lastModified() >= before)
            continue;
        if (QFile::remove(file.filePath()))
            removed << file.fileName();
    }
    for (const QString& name : fileNames) {
        const QString lockPath = folder.filePath(name + QStringLiteral(".lock"));
        if (!QFileInfo::exists(lockPath))
            continue;
        // Taken only from a game that is gone, whatever its age, and given up at once.
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        // With no waiting time, a lock held by a running game is skipped at once.
        if (lock.tryLock(0)) {
            // Giving the lock up deletes its file, which is the removal itself.
            lock.unlock();
            removed << name + QStringLiteral(".lock");
        }
    }
    return removed;
}
