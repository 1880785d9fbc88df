// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <optional>

#include "GameSettings.h"
#include "WordTable.h"

namespace {

QString withSeparator(const QString& dir) {
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

QString cannotUse(const QString& dir) {
    return QStringLiteral("Der Ordner für deine Wörter, Einstellungen und Rekorde konnte nicht "
                          "angelegt werden:\n%1\n\nDas Spiel läuft mit der mitgelieferten "
                          "Wortliste weiter; neue Wörter, Einstellungen und Rekorde werden "
                          "nicht gespeichert.")
        .arg(QDir::toNativeSeparators(dir));
}

// playing: what the game plays with instead.
QString readOnly(const QString& dir, const QString& playing) {
    return QStringLiteral("Der Ordner für deine Wörter, Einstellungen und Rekorde ist "
                          "schreibgeschützt:\n%1\n\n%2; neue Wörter, Einstellungen und Rekorde "
                          "werden nicht gespeichert.")
        .arg(QDir::toNativeSeparators(dir), playing);
}

// Copies a shipped file into the player's folder unless the player has one already. The
// copy is the player's to change, whatever the permissions of the shipped file.
bool provide(const QString& from, const QString& to) {
    // A FIFO in the shipped file's place would hold the copy forever.
    if (QFileInfo::exists(to) || !QFileInfo(from).isFile())
        return true;
    if (!QFile::copy(from, to))
        return false;
    return QFile::setPermissions(to, QFile::permissions(to) | QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

QString playerDataFolder() {
    const QString xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdgDataHome.isEmpty() && QDir::isRelativePath(xdgDataHome))
        return QDir::homePath() + QStringLiteral("/.local/share/") +
               QCoreApplication::applicationName();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool canWriteFolder(const QString& dir) {
    if (!QFileInfo(dir).isDir())
        return false;
    QTemporaryFile probe(withSeparator(dir) + QStringLiteral(".mirelo-XXXXXX"));
    return probe.open();
}

namespace {

// The player's own folder, filled from the shipped one; nothing when it cannot be used, and
// then problem says why.
std::optional<DataFolder> usePlayerFolder(const QString& shipped, const QString& playerDir,
                                          QString& problem) {
    if (playerDir.isEmpty()) {
        problem = cannotUse(QStringLiteral("~/.local/share/Mirelo"));
        return std::nullopt;
    }
    const QString own = withSeparator(QDir::cleanPath(playerDir));
    // A folder that takes no writes (a read-only mount, a backup put back without write
    // permission) still holds the player's own files to play with.
    if (QFileInfo(own).isDir() && !canWriteFolder(own)) {
        if (QFileInfo(own + QLatin1String(kWordFileName)).isFile())
            return DataFolder{
                own,
                false,
                readOnly(own, QStringLiteral("Das Spiel liest deine Dateien von dort")),
                {}};
        problem = readOnly(own, QStringLiteral("Das Spiel läuft mit der mitgelieferten Wortliste "
                                               "weiter"));
        return std::nullopt;
    }
    if (!QDir().mkpath(own) || !canWriteFolder(own)) {
        problem = cannotUse(own);
        return std::nullopt;
    }
    for (const QLatin1String name :
         {QLatin1String(kWordFileName), QLatin1String(kSettingsFileName)})
        if (!provide(shipped + name, own + name)) {
            problem = cannotUse(own);
            return std::nullopt;
        }
    return DataFolder{own, false, {}, {}};
}

} // namespace

DataFolder chooseDataFolder(const QString& exeDir, const QString& playerDir) {
    // A program folder that is not known for sure is never written: the current folder
    // would stand in for it.
    const QString shipped = withSeparator(exeDir);
    if (QDir::isAbsolutePath(exeDir) && canWriteFolder(shipped))
        return {shipped, true, {}, {}};
    QString problem;
    if (std::optional<DataFolder> own = usePlayerFolder(shipped, playerDir, problem))
        return *own;
    return {shipped, true, problem, {}};
}

DataFolder chooseInstalledDataFolder(const QString& shippedDir, const QString& playerDir) {
    const QString shipped = withSeparator(shippedDir);
    QString problem;
    if (std::optional<DataFolder> own = usePlayerFolder(shipped, playerDir, problem))
        return *own;
    // The shipped files would take the game's saves wherever the player may write them; a
    // copy takes them instead, and keeps them as long as the game runs.
    auto scratch =
        std::make_shared<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/mirelo-XXXXXX"));
    if (scratch->isValid()) {
        const QString copy = withSeparator(scratch->path());
        bool copied = true;
        for (const QLatin1String name :
             {QLatin1String(kWordFileName), QLatin1String(kSettingsFileName)})
            copied = copied && provide(shipped + name, copy + name);
        if (copied)
            return {copy, false, problem, scratch};
    }
    return {shipped, true, problem, {}};
}
