// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WordListModel.h"

#include <QSize>

#include "Windows1252.h"

namespace {
// Serves the word list's rows to its view, turning stored bytes into text only when a row is asked
// for.
constexpr int kRowHeight = 16;
}

WordListModel::WordListModel(QObject* parent) : QAbstractListModel(parent) {}

// The reset calls have to enclose the swap, so that views drop their indexes into the old rows.
void WordListModel::setWords(QList<QByteArray> words) {
    beginResetModel();
    words_ = std::move(words);
    endResetModel();
}

int WordListModel::rowCount(const QModelIndex& parent) const {
    // Rows of a flat list have no children.
    return parent.isValid() ? 0 : count();
}

QVariant WordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole)
        return fromWindows1252(words_.at(index.row()));
    if (role == Qt::SizeHintRole)
        return QSize(1, kRowHeight);
    return {};
}
