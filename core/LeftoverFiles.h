// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What interrupted saves leave behind in a folder, and its removal at a start.
//
// A save writes a temporary file beside its file and renames it over the file; a save cut
// off by a crash or a power cut leaves the temporary file, named after the file with a dot
// and six letters or digits (WordData.dat.aBc123). The preferences' saves also take a lock
// file (Mirelo.conf.lock). Only these names of the given files are touched: temporary files
// last changed before `before`, and lock files whose game is gone. Returns the names removed.
QStringList removeLeftoverFiles(const QString& dir, const QStringList& fileNames,
                                const QDateTime& before);
