// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>

// The items of the word list. It keeps each word's own Windows-1252 bytes, so a chosen
// item finds its entry even when its text has no exact Unicode round trip, and turns only
// the rows on screen into display text.
class WordListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    explicit WordListModel(QObject* parent = nullptr);

    // Replaces all items at once; the view drops its selection.
    void setWords(QList<QByteArray> words);
    const QByteArray& word(int row) const { return words_.at(row); }
    int count() const { return static_cast<int>(words_.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    QList<QByteArray> words_;
};
