// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstddef>

// Whole-image file access for the fixed-size data files.

// Reads up to size bytes of the file into target, from its first byte. A missing or
// unreadable file, or one that is no regular file, changes nothing; a short file replaces only the
// start. Returns the number of bytes read.
qint64 readFileImage(const QString& path, void* target, std::size_t size);

// Replaces the file with the size bytes at source. The new content goes to a temporary
// file beside it that is renamed over the old one, so a crash or a full disk leaves the
// old file whole. Returns false when the file could not be written.
bool writeFileImage(const QString& path, const void* source, std::size_t size);
