// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>

// The word list's view. It tells clicked() when the player chooses an item, with the mouse or
// with the keyboard, and never when the program selects one, so the editor can select the
// only match of a search without overwriting what the player typed.
class WordListView : public QListView {
    Q_OBJECT

  public:
    explicit WordListView(QWidget* parent);

    // The row of the selected item, or -1.
    int selectedRow() const;
    // Selects a row without telling clicked(), and without taking the focus; the row becomes
    // current when the list takes the focus.
    void selectRow(int row);

  signals:
    void clicked();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
