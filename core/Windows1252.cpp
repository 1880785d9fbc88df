// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Windows1252.h"

namespace {

// Unicode code points of the bytes 0x80 to 0x9F; 0 marks the five unassigned bytes.
constexpr char16_t kHighControlBlock[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encodeOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    if (c < 0xA0 && kHighControlBlock[c - 0x80] == 0)
        return static_cast<char>(c); // an unassigned byte read from a file goes back unchanged
    for (int i = 0; i < 32; ++i)
        if (kHighControlBlock[i] == c && c != 0)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QByteArray toWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i; // one character outside the code page, one '?'
            out.append('?');
            continue;
        }
        out.append(encodeOne(ch.unicode()));
    }
    return out;
}

QString fromWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0 && kHighControlBlock[u - 0x80] != 0)
            out.append(QChar(kHighControlBlock[u - 0x80]));
        else // Latin-1 range, and the unassigned bytes as C1 controls
            out.append(QChar(char16_t(u)));
    }
    return out;
}

QByteArray upperCaseAsciiLetters(QByteArray bytes) {
    for (char& b : bytes)
        if (b >= 'a' && b <= 'z')
            b = static_cast<char>(b - 'a' + 'A');
    return bytes;
}
