// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Shared by the fuzz targets: a data folder that lives as long as the fuzzing process, and
// the one way a target reports a broken promise, so that libFuzzer keeps the input.

// The data folder with its trailing separator. Made once: a folder per input would cost
// more than the reader under test.
inline const QString& fuzzDataFolder() {
    static const QTemporaryDir dir;
    static const QString path = dir.path() + QLatin1Char('/');
    return path;
}

// Puts the fuzzer's bytes into the named data file, exactly as a foreign file would hold them.
inline void writeInput(const QString& name, const std::uint8_t* data, std::size_t size) {
    QFile file(fuzzDataFolder() + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size)) {
        std::fprintf(stderr, "cannot write the input to %s\n", qPrintable(file.fileName()));
        std::abort();
    }
}

inline QByteArray fileBytes(const QString& name) {
    QFile file(fuzzDataFolder() + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A wrong result is as much a finding as a crash: abort so that libFuzzer saves the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
