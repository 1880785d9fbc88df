// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixtures.h"

#include <QFile>

void TempExeDir::write(const QString& name, const QByteArray& bytes) const {
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TempExeDir::read(const QString& name) const {
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

WordTable makeWordTable(const QVector<std::pair<QString, QString>>& words) {
    WordTable table{};
    int k = 1;
    for (const auto& [word, hint] : words) {
        table[k].Word.setText(word);
        table[k].Hint.setText(hint);
        ++k;
    }
    return table;
}
