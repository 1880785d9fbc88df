#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "Controls.h"

namespace {

// What describeTable and markAsDecoration note on the controls, read back by the interfaces.
const char* const kDecoration = "mireloDecoration";
const char* const kTableCell = "mireloTableCell"; // QPoint(column, row); row -1 for a header
const char* const kTableName = "mireloTableName"; // on the window that holds the table

bool isDecoration(const QWidget* control) {
    return control->property(kDecoration).toBool();
}

bool inTable(const QWidget* control) {
    return control->property(kTableCell).isValid();
}

QPoint cellOf(const QWidget* control) {
    return control->property(kTableCell).toPoint();
}

QString captionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const TLabel*>(control))
        return label->Caption();
    if (const auto* panel = qobject_cast<const TPanel*>(control))
        return panel->Caption();
    return {};
}

bool holdsControls(const QWidget* control) {
    for (const QObject* child : control->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && !widget->isWindow())
            return true;
    }
    return false;
}

QRect onScreen(const QWidget* control) {
    return {control->mapToGlobal(QPoint(0, 0)), control->size()};
}

QAccessibleInterface* tableHolding(const QWidget* cell);

// A grid of controls on one window, read as a table. It has no object of its own; the window's
// interface makes it and owns it.
class TableAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
  public:
    explicit TableAccessible(QWidget* window)
        : window_(window), name_(window->property(kTableName).toString()) {
        for (QObject* child : window->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || !inTable(control))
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
            if (rows_[cell.y()].size() <= cell.x())
                rows_[cell.y()].resize(cell.x() + 1);
            rows_[cell.y()][cell.x()] = control;
        }
    }

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return window_ ? window_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(window_.data());
    }
    QAccessibleInterface* child(int index) const override {
        return QAccessible::queryAccessibleInterface(controlAt(index));
    }
    int childCount() const override { return columnCount() * (1 + rowCount()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child && child->object() == controlAt(i))
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QWidget* control = controlAt(i); control && onScreen(control).contains(x, y))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? name_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QRect area;
        for (int i = 0; i < childCount(); ++i)
            if (QWidget* control = controlAt(i))
                area |= onScreen(control);
        return area;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !window_ || !window_->isVisible();
        return state;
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
        return column >= 0 && column < columnCount() && headers_[column]
                   ? captionOf(headers_[column])
                   : QString();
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
    // The headers first, then the cells row by row.
    QWidget* controlAt(int index) const {
        if (index < 0 || index >= childCount())
            return nullptr;
        const int row = index / columnCount() - 1;
        const int column = index % columnCount();
        if (row < 0)
            return headers_[column];
        return column < rows_[row].size() ? rows_[row][column].data() : nullptr;
    }

    QPointer<QWidget> window_;
    QString name_;
    QList<QPointer<QWidget>> headers_;
    QList<QList<QPointer<QWidget>>> rows_;
};

// The game's controls and the windows that hold them. A control reads its caption unless it
// is given a name; a control holding others reads as a pane of them. Children are read in
// their order on the window, decoration left out and the cells of a table gathered into it.
// Qt may make a control's interface before its window describes a table, so whether it is a
// cell is asked each time.
class ControlAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
  public:
    explicit ControlAccessible(QWidget* control) : QAccessibleWidget(control) {}
    ~ControlAccessible() override {
        if (tableId_)
            QAccessible::deleteAccessibleInterface(tableId_);
    }

    QAccessible::Role role() const override {
        const QWidget* control = widget();
        if (inTable(control))
            return cellOf(control).y() < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
        if (control->isWindow())
            return control->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
        if (qobject_cast<const TPicture*>(control))
            return QAccessible::Graphic;
        if (qobject_cast<const TLabel*>(control) || qobject_cast<const TPanel*>(control))
            return holdsControls(control) ? QAccessible::Pane : QAccessible::StaticText;
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty() ||
            holdsControls(widget()))
            return QAccessibleWidget::text(t);
        const QString caption = captionOf(widget());
        return caption.isEmpty() ? QAccessibleWidget::text(t) : caption;
    }

    QAccessibleInterface* parent() const override {
        if (inTable(widget()))
            return tableHolding(widget());
        return QAccessibleWidget::parent();
    }

    int childCount() const override { return static_cast<int>(readableChildren().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = readableChildren();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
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

    // The table of the cells lying on this control; made when first asked for.
    QAccessibleInterface* cellTable() const {
        if (!tableId_)
            tableId_ = QAccessible::registerAccessibleInterface(new TableAccessible(widget()));
        return QAccessible::accessibleInterface(tableId_);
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
        bool tableRead = false;
        for (QObject* object : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            if (!control || control->isWindow() || isDecoration(control))
                continue;
            if (inTable(control)) {
                if (!tableRead)
                    children.append(cellTable());
                tableRead = true;
                continue;
            }
            if (QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(control))
                children.append(readable);
        }
        return children;
    }

    mutable QAccessible::Id tableId_ = 0;
};

QAccessibleInterface* tableHolding(const QWidget* cell) {
    auto* holder = dynamic_cast<ControlAccessible*>(
        QAccessible::queryAccessibleInterface(cell->parentWidget()));
    return holder ? holder->cellTable() : nullptr;
}

// Qt asks for each class of an object, the most derived first: the game's controls get their
// own interfaces, and so does every widget that no more fitting interface of Qt's claimed.
QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    auto* control = qobject_cast<QWidget*>(object);
    if (!control)
        return nullptr;
    const bool ours = className == QLatin1String("TLabel") ||
                      className == QLatin1String("TPanel") ||
                      className == QLatin1String("TPicture");
    if (ours || className == QLatin1String("QWidget"))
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
    headers.first()->parentWidget()->setProperty(kTableName, name);
    for (int column = 0; column < headers.size(); ++column)
        headers[column]->setProperty(kTableCell, QPoint(column, -1));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            rows[row][column]->setProperty(kTableCell, QPoint(column, row));
}

void setSpokenName(QWidget* control, const QString& name) {
    // Qt announces every call, also one that changes nothing.
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

void announceCaptionChange(QWidget* control) {
    if (!QAccessible::isActive() || !control->accessibleName().isEmpty())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
