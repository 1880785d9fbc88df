// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WordListView.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

WordListView::WordListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is equally high; without this the view would measure all 20000 rows
    // after each refill.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int WordListView::selectedRow() const {
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void WordListView::selectRow(int row) {
    const QModelIndex index = model()->index(row, 0);
    // Selected, not made current: Qt tells a screen reader of a new current row as a move of
    // the focus into the list, also while the player types elsewhere. It becomes current when
    // the player moves into the list.
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void WordListView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // Qt tells a screen reader of the list's focus after the view made a row current, so the
    // reader says the list and stops. Told once more after that, it says the row too.
    QTimer::singleShot(0, this, [this] {
        if (!hasFocus())
            return;
        if (!currentIndex().isValid() && selectedRow() >= 0) {
            selectionModel()->setCurrentIndex(model()->index(selectedRow(), 0),
                                              QItemSelectionModel::NoUpdate);
            return;
        }
        if (currentIndex().isValid() && QAccessible::isActive()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(currentIndex().row());
            QAccessible::updateAccessibility(&focus);
        }
    });
}

void WordListView::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    // A click chooses the item under the mouse, also the one already selected, as a list
    // box does; a press that only scrolled or missed every item chooses nothing.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid() &&
        selectedRow() >= 0)
        emit clicked();
}

void WordListView::keyPressEvent(QKeyEvent* event) {
    const int before = selectedRow();
    QListView::keyPressEvent(event);
    const int after = selectedRow();
    if (after >= 0 && after != before)
        emit clicked();
}
