// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QListView>
#include <QPointer>
#include <QWindow>
#include <algorithm>

#include "Controls.h"
#include "ListAccessible.h"

namespace {

// What the functions below note on the controls, read back by the interfaces.
const char* const kDecoration = "mireloDecoration";
const char* const kSpokenRole = "mireloSpokenRole";
const char* const kTableCell = "mireloTableCell"; // QPoint(column, row); row -1 for a header
const char* const kTableName = "mireloTableName"; // on the window that holds the table
const char* const kRowName = "mireloRowName";
const char* const kRowPlace = "mireloRowPlace";

bool isDecoration(const QWidget* control) {
    return control->property(kDecoration).toBool();
}

bool inTable(const QWidget* control) {
    return control->property(kTableCell).isValid();
}

QPoint cellOf(const QWidget* control) {
    return control->property(kTableCell).toPoint();
}

QString rowOf(const QWidget* control) {
    return control->property(kRowName).toString();
}

bool isOurs(const QWidget* control) {
    return qobject_cast<const MouseControl*>(control) != nullptr;
}

QString captionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const TLabel*>(control))
        return label->Caption();
    if (const auto* panel = qobject_cast<const TPanel*>(control))
        return panel->Caption();
    return {};
}

// The child controls a screen reader reads inside a control: not decoration, and not those
// it reads as part of a row elsewhere.
QList<QWidget*> readableControls(const QWidget* control) {
    QList<QWidget*> controls;
    for (QObject* child : control->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !isDecoration(widget))
            controls << widget;
    }
    return controls;
}

bool holdsControls(const QWidget* control) {
    const QList<QWidget*> controls = readableControls(control);
    return std::any_of(controls.begin(), controls.end(),
                       [](const QWidget* child) { return rowOf(child).isEmpty(); });
}

QRect onScreen(const QWidget* control) {
    return {control->mapToGlobal(QPoint(0, 0)), control->size()};
}

QAccessibleInterface* tableHolding(const QWidget* cell);
QAccessibleInterface* rowHolding(const QWidget* member);

// Controls of one window read as one object of their own (a table, a row of the board). It
// has no object of Qt's; the window's interface makes it and owns it.
class ControlsAccessible : public QAccessibleInterface {
  public:
    ControlsAccessible(QWidget* window, QString name, QAccessible::Role role)
        : window_(window), name_(std::move(name)), role_(role) {}

    // In the order a screen reader walks them; a gap is a null.
    virtual QList<QWidget*> controls() const = 0;

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(window_.data());
    }
    QAccessibleInterface* child(int index) const override {
        return QAccessible::queryAccessibleInterface(controls().value(index));
    }
    int childCount() const override { return static_cast<int>(controls().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object()
                   ? static_cast<int>(controls().indexOf(qobject_cast<QWidget*>(child->object())))
                   : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QWidget* control : controls())
            if (control && control->isVisible() && onScreen(control).contains(x, y))
                return QAccessible::queryAccessibleInterface(control);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? name_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QRect area;
        for (QWidget* control : controls())
            if (control && control->isVisible())
                area |= onScreen(control);
        return area;
    }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const QList<QWidget*> all = controls();
        state.invisible = !window_ || !window_->isVisible() ||
                          std::none_of(all.begin(), all.end(), [](const QWidget* control) {
                              return control && control->isVisible();
                          });
        return state;
    }

  protected:
    QWidget* holder() const { return window_.data(); }

  private:
    QPointer<QWidget> window_;
    QString name_;
    QAccessible::Role role_;
};

// A grid of controls lying on one window, read as a table: the headers, then the cells row
// by row.
class TableAccessible : public ControlsAccessible, public QAccessibleTableInterface {
  public:
    explicit TableAccessible(QWidget* window)
        : ControlsAccessible(window, window->property(kTableName).toString(), QAccessible::Table) {
        for (QWidget* control : readableControls(window)) {
            if (!inTable(control))
                continue;
            const QPoint cell = cellOf(control);
            if (headers_.size() <= cell.x())
                headers_.resize(cell.x() + 1);
            if (cell.y() < 0) {
                headers_[cell.x()] = control;
                continue;
            }
            if (rows_.size() <= cell.y())
                rows_.resize(cell.y() + 1);
            if (rows_[cell.y()].size() < headers_.size())
                rows_[cell.y()].resize(headers_.size());
            if (rows_[cell.y()].size() <= cell.x())
                rows_[cell.y()].resize(cell.x() + 1);
            rows_[cell.y()][cell.x()] = control;
        }
    }

    QList<QWidget*> controls() const override {
        QList<QWidget*> all;
        for (const QPointer<QWidget>& header : headers_)
            all << header.data();
        for (const auto& row : rows_)
            for (int column = 0; column < columnCount(); ++column)
                all << row.value(column).data();
        return all;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return child(columnCount() * (1 + row) + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return captionOf(headers_.value(column));
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return static_cast<int>(headers_.size()); }
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    QList<QPointer<QWidget>> headers_;
    QList<QList<QPointer<QWidget>>> rows_;
};

// Controls anywhere on one window read as one list, in the order describeRow gave them:
// a row of the board, left to right, wherever its controls lie at the moment.
class RowAccessible : public ControlsAccessible {
  public:
    RowAccessible(QWidget* window, const QString& name)
        : ControlsAccessible(window, name, QAccessible::List) {}

    QList<QWidget*> controls() const override {
        QList<QWidget*> members;
        for (QWidget* control : holder()->findChildren<QWidget*>())
            if (rowOf(control) == text(QAccessible::Name))
                members << control;
        std::sort(members.begin(), members.end(), [](const QWidget* a, const QWidget* b) {
            return a->property(kRowPlace).toInt() < b->property(kRowPlace).toInt();
        });
        return members;
    }
};

// The game's controls and the windows that hold them. A control reads its caption unless it
// is given a name; a control holding others reads as a pane of them. Children are read as
// they stand, top to bottom and left to right, without decoration; a table's cells and a row's
// controls are read inside the table or the row. Qt may make a control's interface before its
// window describes a table or a row, so each question asks afresh.
class ControlAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
  public:
    explicit ControlAccessible(QWidget* control) : QAccessibleWidget(control) {}
    ~ControlAccessible() override {
        for (QAccessible::Id id : std::as_const(partIds_))
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::Role role() const override {
        const QWidget* control = widget();
        if (inTable(control))
            return cellOf(control).y() < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
        if (!rowOf(control).isEmpty())
            return QAccessible::ListItem;
        if (const QVariant spoken = control->property(kSpokenRole); spoken.isValid())
            return static_cast<QAccessible::Role>(spoken.toInt());
        if (control->isWindow())
            return control->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
        if (qobject_cast<const TPicture*>(control))
            return QAccessible::Graphic;
        if (isOurs(control))
            return holdsControls(control) ? QAccessible::Pane : QAccessible::StaticText;
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        const auto* ours = qobject_cast<const MouseControl*>(widget());
        if (ours && !ours->spokenName().isEmpty())
            return ours->spokenName();
        const QString caption = holdsControls(widget()) ? QString() : captionOf(widget());
        return caption.isEmpty() ? QAccessibleWidget::text(t) : caption;
    }

    QAccessibleInterface* parent() const override {
        if (inTable(widget()))
            return tableHolding(widget());
        if (!rowOf(widget()).isEmpty())
            return rowHolding(widget());
        return QAccessibleWidget::parent();
    }

    int childCount() const override { return static_cast<int>(readableChildren().size()); }
    QAccessibleInterface* child(int index) const override {
        return readableChildren().value(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(
            readableChildren().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return inTable(widget()) && rowIndex() >= 0
                       ? static_cast<QAccessibleTableCellInterface*>(this)
                       : nullptr;
        return QAccessibleWidget::interface_cast(type);
    }

    // The table of the cells lying on this window, or one of its rows; made when first asked
    // for.
    QAccessibleInterface* part(const QString& row) const {
        QAccessible::Id& id = partIds_[row];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                row.isEmpty() ? static_cast<QAccessibleInterface*>(new TableAccessible(widget()))
                              : new RowAccessible(widget(), row));
        return QAccessible::accessibleInterface(id);
    }

    // As a table's cell: its row and column, and the header above it.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        QAccessibleInterface* header = table() ? table()->child(columnIndex()) : nullptr;
        return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cellOf(widget()).x(); }
    int rowIndex() const override { return cellOf(widget()).y(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return tableHolding(widget()); }

  private:
    QList<QAccessibleInterface*> readableChildren() const {
        QList<QAccessibleInterface*> children;
        const auto add = [&children](QAccessibleInterface* child) {
            if (child && !children.contains(child))
                children << child;
        };
        for (QWidget* control : readableControls(widget())) {
            if (inTable(control))
                add(part(QString()));
            else if (rowOf(control).isEmpty())
                add(QAccessible::queryAccessibleInterface(control));
        }
        // A row is read on its window, wherever its controls lie.
        if (widget()->isWindow())
            for (const QWidget* control : widget()->findChildren<QWidget*>())
                if (!rowOf(control).isEmpty())
                    add(part(rowOf(control)));
        std::stable_sort(children.begin(), children.end(),
                         [](QAccessibleInterface* a, QAccessibleInterface* b) {
                             const QPoint p = a->rect().topLeft();
                             const QPoint q = b->rect().topLeft();
                             return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
                         });
        return children;
    }

    mutable QHash<QString, QAccessible::Id> partIds_; // the table under "", rows by name
};

ControlAccessible* windowAccessible(const QWidget* control) {
    return dynamic_cast<ControlAccessible*>(
        QAccessible::queryAccessibleInterface(control->window()));
}

QAccessibleInterface* tableHolding(const QWidget* cell) {
    const ControlAccessible* window = windowAccessible(cell);
    return window ? window->part(QString()) : nullptr;
}

QAccessibleInterface* rowHolding(const QWidget* member) {
    const ControlAccessible* window = windowAccessible(member);
    return window ? window->part(rowOf(member)) : nullptr;
}

void announceName(QWidget* control) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Qt asks for each class of an object, the most derived first: the game's controls get their
// own interfaces, and so does every widget that no more fitting interface of Qt's claimed. A
// list view reads as a table of its rows.
QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("QListView"))
        return new ListAccessible(static_cast<QListView*>(object));
    auto* control = qobject_cast<QWidget*>(object);
    if (control && (isOurs(control) || className == QLatin1String("QWidget")))
        return new ControlAccessible(control);
    return nullptr;
}

} // namespace

void installAccessibility() {
    QAccessible::installFactory(makeInterface);
}

void markAsDecoration(QWidget* control) {
    control->setProperty(kDecoration, true);
}

void nameAfterLabel(QWidget* control, TLabel* label) {
    setSpokenName(control, label->Caption());
    QObject::connect(label, &TLabel::captionChanged, control,
                     [control](const QString& caption) { setSpokenName(control, caption); });
}

void describeTable(const QString& name, const QList<QWidget*>& headers,
                   const QList<QList<QWidget*>>& rows) {
    if (headers.isEmpty())
        return;
    headers.first()->window()->setProperty(kTableName, name);
    for (int column = 0; column < headers.size(); ++column)
        headers[column]->setProperty(kTableCell, QPoint(column, -1));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            rows[row][column]->setProperty(kTableCell, QPoint(column, row));
}

void describeRow(const QString& name, const QList<QWidget*>& controls) {
    for (int place = 0; place < controls.size(); ++place) {
        controls[place]->setProperty(kRowName, name);
        controls[place]->setProperty(kRowPlace, place);
    }
}

void setSpokenRole(QWidget* control, QAccessible::Role role) {
    control->setProperty(kSpokenRole, static_cast<int>(role));
}

void setSpokenName(QWidget* control, const QString& name, Announce announce) {
    if (!isOurs(control)) {
        // Qt announces every new name of its own controls, also one that changes nothing.
        if (control->accessibleName() != name)
            control->setAccessibleName(name);
        return;
    }
    // A tile's name is set again at every move of the mouse that carries it.
    const bool changed = static_cast<MouseControl*>(control)->setSpokenName(name);
    if (announce == Announce::Now || (announce == Announce::IfChanged && changed))
        announceName(control);
}
