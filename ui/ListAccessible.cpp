// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ListAccessible.h"

#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWindow>

namespace {

// One row of a list view: its text, where it lies, and whether it is selected or current.
class ListRowAccessible : public QAccessibleInterface {
  public:
    ListRowAccessible(QListView* view, const QModelIndex& index) : view_(view), index_(index) {}

    bool isValid() const override { return view_ && index_.isValid(); }
    // A row is no QObject, so Qt can find it only by its registered id, and the window has to be
    // supplied by hand.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        // A text the model gives for accessibility goes before the one shown; the shown one serves
        // when that is empty.
        const QString accessible = index_.data(Qt::AccessibleTextRole).toString();
        return accessible.isEmpty() ? index_.data(Qt::DisplayRole).toString() : accessible;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect area = view_->visualRect(index_);
        // visualRect counts from the viewport's corner, while accessibility wants screen
        // coordinates. A row scrolled out of sight still gets a place, outside the viewport.
        return {view_->viewport()->mapToGlobal(area.topLeft()), area.size()};
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State st;
        if (!isValid())
            return st;
        st.selectable = true;
        st.focusable = true;
        st.selected = view_->selectionModel() && view_->selectionModel()->isSelected(index_);
        st.focused = view_->hasFocus() && view_->currentIndex() == index_;
        // A row scrolled out of view stays valid and selectable and is only marked as not visible.
        if (!view_->viewport()->rect().intersects(view_->visualRect(index_)))
            st.invisible = true;
        return st;
    }

    int row() const { return index_.row(); }
    const QListView* view() const { return view_; }

  private:
    // Becomes null when the view is destroyed, which isValid() and the methods reaching for the
    // view check.
    QPointer<QListView> view_;
    // Moves along when rows are inserted or removed above its own and turns invalid when its row
    // goes, so row() can differ from the index the interface was made for.
    QPersistentModelIndex index_;
};

} // namespace

// The table role matches the table interface handed out by interface_cast; the rows themselves
// read as list items.
ListAccessible::ListAccessible(QListView* view) : QAccessibleWidget(view, QAccessible::Table) {}

ListAccessible::~ListAccessible() {
    forgetRows();
}

void ListAccessible::forgetRows() {
    // Qt's registry owns the row interfaces, so they are deleted by id. Pointers that child() gave
    // out earlier are dead after this and must not be kept.
    for (QAccessible::Id id : std::as_const(rowIds_))
        QAccessible::deleteAccessibleInterface(id);
    rowIds_.clear();
}

QListView* ListAccessible::view() const {
    // The cast holds because the constructor takes nothing but a QListView.
    return static_cast<QListView*>(widget());
}

int ListAccessible::childCount() const {
    // Counts the rows under the view's root index, and none without a model; child() relies on
    // that zero before it uses the model.
    return view()->model() ? view()->model()->rowCount(view()->rootIndex()) : 0;
}

QAccessibleInterface* ListAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // Qt tells of a refill only while a screen reader listens; a row made before may stand
    // for another row by now.
    QAccessible::Id& id = rowIds_[index];
    // The ids come from the registration below, which registers only ListRowAccessible, so the
    // cast holds. Id 0 stands for no interface and gives null.
    const auto* made = static_cast<ListRowAccessible*>(QAccessible::accessibleInterface(id));
    // If a row is inserted above row 3, the interface made for 3 now answers row 4; it fails this
    // test and a new one is made for 3.
    if (made && made->isValid() && made->row() == index)
        return QAccessible::accessibleInterface(id);
    // The old interface has to go before its id is overwritten, as nothing here could name it
    // afterwards and it would stay registered.
    if (id)
        QAccessible::deleteAccessibleInterface(id);
    id = QAccessible::registerAccessibleInterface(
        new ListRowAccessible(view(), view()->model()->index(index, 0, view()->rootIndex())));
    return QAccessible::accessibleInterface(id);
}

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Any interface may be passed in, so the type is tested; null, a foreign kind or a row of
    // another view gives -1.
    const auto* row = dynamic_cast<const ListRowAccessible*>(child);
    return row && row->view() == view() && row->isValid() ? row->row() : -1;
}

QAccessibleInterface* ListAccessible::childAt(int x, int y) const {
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    // A point below the last row has no index and so no child.
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface* ListAccessible::focusChild() const {
    const QModelIndex current = view()->currentIndex();
    return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
}

void* ListAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    // Qt casts the void pointer straight back to the table interface, so it must point at that
    // base; a bare this could point at another part of the object.
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* ListAccessible::cellAt(int row, int column) const {
    // The single column makes a cell and its row the same object, so a reader gets the same
    // interface by either way.
    return column == 0 ? child(row) : nullptr;
}

int ListAccessible::selectedCellCount() const {
    return selectedRowCount();
}

QList<QAccessibleInterface*> ListAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (int row : selectedRows())
        cells << child(row);
    return cells;
}

int ListAccessible::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

QList<int> ListAccessible::selectedRows() const {
    QList<int> rows;
    // Without a selection model the list stays empty, and the counts and isRowSelected() built on
    // it follow as 0 and false.
    if (view()->selectionModel())
        for (const QModelIndex& index : view()->selectionModel()->selectedRows())
            rows << index.row();
    return rows;
}

bool ListAccessible::isRowSelected(int row) const {
    return selectedRows().contains(row);
}

// Qt tells of every refill, insertion and removal: a row's interface stands for its row.
void ListAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
    // All rows go, whatever range the event names; child() makes each again when it is next asked
    // for.
    forgetRows();
}
