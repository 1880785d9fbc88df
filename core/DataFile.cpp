// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataFile.h"

#include <QSaveFile>
#include <cstring>

#include "RegularFile.h"

qint64 readFileImage(const QString& path, void* target, std::size_t size) {
    const std::optional<QByteArray> data = readRegularFile(path, static_cast<qint64>(size));
    if (!data)
        return 0;
    std::memcpy(target, data->constData(), static_cast<size_t>(data->size()));
    return data->size();
}

bool writeFileImage(const QString& path, const void* source, std::size_t size) {
    QSaveFile file(path);
    // Unbuffered, so that a write the disk refuses (a full disk) fails here and the save is
    // cancelled. Through QFile's buffer the refusal comes up only in the flush inside
    // commit(), which QSaveFile (Qt 6.4) does not notice: it would rename the empty
    // temporary file over the old one and report success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const auto written = file.write(static_cast<const char*>(source), static_cast<qint64>(size));
    if (written != static_cast<qint64>(size)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
