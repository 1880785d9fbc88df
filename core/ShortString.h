// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Windows1252.h"

// A length byte followed by Capacity Windows-1252 characters, as stored in the data files.
// Bytes behind the length are left alone on writes and ignored on reads.
template <int Capacity> struct ShortString {
    std::uint8_t length;
    char chars[Capacity];

    // A length byte above the capacity (only a foreign file can hold one) reads as the capacity.
    int size() const { return std::min<int>(length, Capacity); }
    bool isEmpty() const { return length == 0; }
    QByteArray bytes() const { return QByteArray(chars, size()); }
    QString text() const { return fromWindows1252(bytes()); }

    // Stores the text cut to the capacity; only the length byte and the stored characters change.
    void assign(const QByteArray& value) {
        const int n = static_cast<int>(std::min<qsizetype>(value.size(), Capacity));
        length = static_cast<std::uint8_t>(n);
        std::memcpy(chars, value.constData(), static_cast<size_t>(n));
    }
    // The same as assign(other.bytes()), without a copy in between: deleting a word moves
    // every entry behind it, once for each time the word is in the list.
    void assign(const ShortString& other) {
        const int n = other.size();
        length = static_cast<std::uint8_t>(n);
        std::memmove(chars, other.chars, static_cast<size_t>(n));
    }
    void setText(const QString& value) { assign(toWindows1252(value)); }
    bool equals(const QByteArray& value) const {
        return value.size() == size() &&
               std::memcmp(chars, value.constData(), static_cast<size_t>(size())) == 0;
    }
};
