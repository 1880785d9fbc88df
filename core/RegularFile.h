// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The game reads only regular files (or links to them). A FIFO in a file's place would
// block the open until some other program writes to it, a device such as /dev/zero never
// ends, and a folder holds no bytes: each is read as a file that cannot be read.

// Reads at most maxBytes of the file at path, from its first byte. Nothing when the file
// is missing, is no regular file, or cannot be read.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);
