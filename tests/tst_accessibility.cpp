// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader reads of the windows, through Qt's accessibility: names, roles, the
// order it walks the controls in, and the changes it is told of.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <memory>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include "Accessibility.h"
#include "Controls.h"
#include "Fixtures.h"
#include "GameFixture.h"
#include "GameState.h"
#include "MessageBoxes.h"
#include "TBevel.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"
#include "VclTimer.h"
#include "Windows1252.h"
#include "WordListView.h"

namespace {

// One change a screen reader was told of, with the name the object had when it was told.
struct Announcement {
    // A QPointer turns null when its object is deleted, so an entry left by a destroyed control
    // cannot match a later control that is given the same address.
    QPointer<QObject> object;
    QAccessible::Event type;
    // Read while the event is handled, as the control may be renamed again before a test looks: a
    // placed tile is first "Buchstabe U, aufgenommen" and then "Buchstabe U, in Feld 1".
    QString name;
};

// Qt hands every change to one plain function, so the record has to outlive the calls.
QList<Announcement>& announcements() {
    // One list for the whole suite, kept until the program ends. Nothing empties it between tests,
    // so a test clears it right before the step whose announcements it wants to count.
    static QList<Announcement> all;
    return all;
}

// Installed by initTestCase() as Qt's update handler. It keeps events of every type in the order
// they come; the choice of name changes is left to namesAnnouncedFor().
void record(QAccessibleEvent* event) {
    // An event's object may have no interface; the event is then still recorded, with an empty
    // name.
    QAccessibleInterface* readable = event->accessibleInterface();
    announcements().append(
        {event->object(), event->type(), readable ? readable->text(QAccessible::Name) : QString()});
}

// The names announced as changed for one object, in order.
QStringList namesAnnouncedFor(const QObject* object) {
    // Repeats are kept, so comparing the result with a list of one name also proves that the name
    // was told only once.
    QStringList names;
    for (const Announcement& a : announcements())
        if (a.object == object && a.type == QAccessible::NameChanged)
            names << a.name;
    return names;
}

// Gives the enumerator's own spelling, such as "StaticText" for QAccessible::StaticText, so that
// expected lines and failure messages can be read as text.
QString roleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// What a screen reader walks, depth first: "Role: name" for every visible object below
// root, indented by depth.
QStringList walk(QAccessibleInterface* root, int depth = 0) {
    QStringList lines;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // Skipping comes before the recursion, so an invisible object takes everything below it
        // out of the walk as well.
        if (!child || child->state().invisible)
            continue;
        // An object without a name still gets its line, with nothing after the colon and the
        // space: the pane of the new-record dialog reads "Pane: ".
        lines << QString(2 * depth, QLatin1Char(' ')) + roleName(child->role()) +
                     QStringLiteral(": ") + child->text(QAccessible::Name);
        // The parent's line comes first, then its children two spaces deeper. In the settings
        // window a list item lies under a list under a grouping, so its line starts with four
        // spaces.
        lines += walk(child, depth + 1);
    }
    return lines;
}

// The objects of the walk that a screen reader could say nothing of: no name, no value, and
// nothing below them that has one.
QStringList unnamed(QAccessibleInterface* root, const QString& path = QString()) {
    QStringList found;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || child->state().invisible)
            continue;
        // The path is made of roles alone, so equal siblings give equal entries: each silent cell
        // of the high-score table is reported as "/Table/Cell".
        const QString at = path + QLatin1Char('/') + roleName(child->role());
        // A value counts as well as a name, so a text field without a label passes as long as it
        // holds text.
        const bool said =
            !child->text(QAccessible::Name).isEmpty() || !child->text(QAccessible::Value).isEmpty();
        // Only an object without children is reported itself. A nameless container such as the
        // dialog's pane passes, and its children are judged one by one under its path.
        if (child->childCount() == 0 && !said)
            found << at;
        found += unnamed(child, at);
    }
    return found;
}

QAccessibleInterface* readable(QObject* object) {
    // Qt keeps the interface in its own cache and owns it, so callers must not delete what they
    // get here.
    return QAccessible::queryAccessibleInterface(object);
}

// The three windows besides the game, over a fresh data folder, with a bare main window.
struct Windows {
    TempExeDir dir;
    // The initializers of the three forms dereference this pointer, and take the cues, the dialogs
    // and the main window too. All of these must stay declared above the forms; they are then also
    // destroyed after them.
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    RecordingCues cues;
    ScriptedDialogs dialogs;
    QWidget mainWindow;
    // The date callback returns a constant, so a date taken from it is the same on whatever day
    // the suite runs.
    TForm2 form2{*state, cues, dialogs, &mainWindow, [] { return QByteArray("24.12.25"); }};
    TForm3 form3{*state, cues, &mainWindow};
    TForm4 form4{*state, cues, dialogs, &mainWindow};

    Windows() {
        // The members are built before this body runs, so the forms' constructors cannot yet see
        // this folder in the state. It has to be set before useWords(), which writes into it.
        state->ExeDir = dir.path();
        mainWindow.resize(550, 450);
        mainWindow.show();
        // Last in the constructor, so that whatever building the forms and showing the main window
        // announced is not counted for the test.
        announcements().clear();
    }

    void addRecord(const QString& name, int points, const QByteArray& date) {
        // InsertScore must accept the record. A QVERIFY in a helper returns from the helper only:
        // on a refusal the test is marked as failed, but the calling test function runs on.
        QVERIFY(InsertScore(state->ScoreTable, toWindows1252(name), points, date));
    }

    void useWords(const QVector<std::pair<QString, QString>>& words) {
        // The table goes into memory and onto the disk, so both agree whichever of them a window
        // reads. Call this before open(), so that the window starts with these words.
        state->WordTable = makeWordTable(words);
        QVERIFY(WriteWordFile(state->WordTable, state->ExeDir));
    }

    // Opens a window by the name used in the data rows and returns it for reading. The window
    // stays a member of this struct and must not be deleted. A name other than "Form2" and "Form3"
    // falls through to the settings window.
    QWidget* open(const QString& window) {
        if (window == QLatin1String("Form2")) {
            form2.Eintragen();
            return &form2;
        }
        if (window == QLatin1String("Form3")) {
            form3.HS_Anzeigen();
            return &form3;
        }
        form4.openWindow();
        return &form4;
    }
};

// Builds the lines that walk() should give for the high-score window. Each row is
// "name|date|points" for ranks 1, 2 and so on; ranks without a row are filled up to ten. The
// result has 47 lines in all: the label, the table, 4 headers, 40 cells and the button.
QStringList highScoreTableWalk(const QStringList& rows) {
    QStringList lines{QStringLiteral("StaticText: Bestenliste"),
                      QStringLiteral("Table: Bestenliste")};
    for (const char* header : {"Rang", "Name", "Datum", "Punkte"})
        lines << QStringLiteral("  ColumnHeader: ") + QLatin1String(header);
    for (int rank = 1; rank <= 10; ++rank) {
        // An empty rank shows no name, no date and 0 points.
        const QStringList cells =
            rows.value(rank - 1, QStringLiteral("||0")).split(QLatin1Char('|'));
        // The rank is a cell of its own and is not part of the row text. "Anna|12.03.26|120" at
        // rank 1 thus gives the cells 1, Anna, 12.03.26 and 120. Splitting "||0" keeps its empty
        // parts, which gives two nameless cells and a 0.
        lines << QStringLiteral("  Cell: %1").arg(rank);
        for (const QString& cell : cells)
            lines << QStringLiteral("  Cell: ") + cell;
    }
    lines << QStringLiteral("Button: Interessant");
    return lines;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void windowsReadInTheirOrder_data();
    void windowsReadInTheirOrder();
    void everyVisibleControlSaysSomething_data();
    void everyVisibleControlSaysSomething();
    void decorationIsLeftOut();
    void highScoresAreATable();
    void onlyChangedScoreCellsAreAnnounced();
    void fieldsAreReadByTheirLabels();
    void captionChangesAreAnnouncedOnce_data();
    void captionChangesAreAnnouncedOnce();
    void spokenNamesAreAnnouncedAsAsked_data();
    void spokenNamesAreAnnouncedAsAsked();
    void rowsReadInTheirOrderWhereverTheirControlsLie();
    void roundInPlayReads();
    void tileMovesAreAnnounced();
    void countdownIsAnnouncedAtTensAndTheLastFive();
    void blinkingTextIsAnnouncedOncePerBlink();
    void boughtHelpIsAnnounced();
    void solvedWordIsAnnounced();
    void solvedWordBoxReads();
    void welcomeAnimationIsQuiet();
    // Last: under LeakSanitizer, the run's end crashed the sanitizer's own tracer when this
    // test ran before the game's tests (no leak or error was reported).
    void searchKeepsTheFocusInItsField();
    void wordListReadsAsATableOfItsRows();
};

void AccessibilityTest::initTestCase() {
    // Done before a test has built any control, because Qt caches an object's interface once it
    // has been asked for.
    installAccessibility();
    // No screen reader can switch accessibility on in the offscreen platform; the suite does
    // what the desktop's switch does, and takes the changes the screen reader would be sent.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    // From here on Qt hands its accessibility updates to record(). The handler is never taken out
    // again, so it serves all the tests that follow.
    QAccessible::installUpdateHandler(record);
    // While accessibility is inactive Qt drops the updates, and the tests that expect silence
    // would pass without proving anything. The suite therefore fails here at once.
    QVERIFY(QAccessible::isActive());
}

void AccessibilityTest::windowsReadInTheirOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("new-record dialog")
        << QStringLiteral("Form2") << QStringLiteral("Neuer Rekord")
        << QStringList{QStringLiteral("Pane: "), QStringLiteral("  StaticText: Neuer Rekord"),
                       QStringLiteral("  StaticText: Bitte gib Deinen Namen ein:"),
                       QStringLiteral("  EditableText: Bitte gib Deinen Namen ein:"),
                       QStringLiteral("  Button: OK")};
    QTest::newRow("high-score window") << QStringLiteral("Form3") << QStringLiteral("Bestenliste")
                                       << highScoreTableWalk({QStringLiteral("Anna|12.03.26|120")});
    QTest::newRow("settings window")
        << QStringLiteral("Form4") << QStringLiteral("Einstellungen")
        << QStringList{QStringLiteral("Grouping: Worteditor"),
                       QStringLiteral("  EditableText: Wort suchen"),
                       QStringLiteral("  Table: Wortliste (2 Einträge)"),
                       QStringLiteral("    ListItem: Haus"),
                       QStringLiteral("    ListItem: Öl"),
                       QStringLiteral("  EditableText: Hinweis"),
                       QStringLiteral("  Button: Löschen"),
                       QStringLiteral("  Button: Speichern"),
                       QStringLiteral("  StaticText: Wort suchen"),
                       QStringLiteral("  StaticText: Hinweis"),
                       QStringLiteral("  StaticText: Wortliste (2 Einträge)"),
                       QStringLiteral("Grouping: Buchstaben-Hilfe"),
                       QStringLiteral("  RadioButton: Zufällig"),
                       QStringLiteral("  RadioButton: In Reihenfolge"),
                       QStringLiteral("Grouping: Sortierung der Buchstaben"),
                       QStringLiteral("  RadioButton: keine"),
                       QStringLiteral("  RadioButton: Alphabetisch"),
                       QStringLiteral("Button: OK")};
}

void AccessibilityTest::windowsReadInTheirOrder() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    // Each data row gets fresh windows and a fresh folder. The record and the words are put in for
    // every row, though a window may show only one of them or neither.
    Windows windows;
    windows.addRecord(QStringLiteral("Anna"), 120, "12.03.26");
    windows.useWords({{QStringLiteral("Haus"), QStringLiteral("Dach")},
                      {QStringLiteral("Öl"), QStringLiteral("Schmierstoff")}});
    QAccessibleInterface* root = readable(windows.open(window));
    // walk() starts below the root, so the window's own role and name have to be checked apart
    // from it.
    QCOMPARE(root->role(), QAccessible::Dialog);
    QCOMPARE(root->text(QAccessible::Name), name);
    QCOMPARE(walk(root), expected);
}

void AccessibilityTest::everyVisibleControlSaysSomething_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("new-record dialog") << QStringLiteral("Form2");
    QTest::newRow("high-score window") << QStringLiteral("Form3");
    QTest::newRow("settings window") << QStringLiteral("Form4");
}

void AccessibilityTest::everyVisibleControlSaysSomething() {
    QFETCH(QString, window);
    Windows windows; // an empty table and no words: empty cells still read "0" or their place
    QAccessibleInterface* root = readable(windows.open(window));
    const QStringList silent = unnamed(root);
    // The empty name and date cells of an empty table are the only silent ones.
    QStringList expected;
    // Two entries for each of the ten ranks, 20 in all; the rank and the "0" points of a row do
    // speak. As the lists must be equal, a newly silent control fails the test, and so does a name
    // or date cell that suddenly says something.
    if (window == QLatin1String("Form3"))
        for (int rank = 1; rank <= 10; ++rank)
            expected << QStringLiteral("/Table/Cell") << QStringLiteral("/Table/Cell");
    QCOMPARE(silent, expected);
}

void AccessibilityTest::decorationIsLeftOut() {
    Windows windows;
    QAccessibleInterface* root = readable(windows.open(QStringLiteral("Form3")));
    QList<QObject*> read;
    // A std::function, since a lambda cannot call itself by name. Unlike walk() it does not skip
    // invisible objects: decoration must be missing from the tree altogether, not just be marked
    // as hidden.
    const std::function<void(QAccessibleInterface*)> gather = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            read << node->child(i)->object();
            gather(node->child(i));
        }
    };
    gather(root);
    const TForm3& form = windows.form3;
    QVERIFY(!read.contains(static_cast<QObject*>(form.Background)));
    QVERIFY(!read.contains(static_cast<QObject*>(form.Bevel1)));
    // These two show that the gathering did reach the window's controls. With an empty list the
    // checks for absence above would pass as well.
    QVERIFY(read.contains(static_cast<QObject*>(form.Label1)));
    QVERIFY(read.contains(static_cast<QObject*>(form.Button1)));
}

void AccessibilityTest::highScoresAreATable() {
    Windows windows;
    windows.addRecord(QStringLiteral("Anna"), 120, "12.03.26");
    windows.addRecord(QStringLiteral("Björn"), 80, "01.01.26");
    QAccessibleInterface* root = readable(windows.open(QStringLiteral("Form3")));
    // Child 0 is the label "Bestenliste" and child 1 the table, in the order highScoreTableWalk()
    // expects.
    QAccessibleInterface* table = root->child(1);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->parent(), root);
    QAccessibleTableInterface* grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 10);
    QCOMPARE(grid->columnCount(), 4);
    QStringList headers;
    for (int column = 0; column < 4; ++column)
        headers << grid->columnDescription(column);
    QCOMPARE(headers, (QStringList{QStringLiteral("Rang"), QStringLiteral("Name"),
                                   QStringLiteral("Datum"), QStringLiteral("Punkte")}));

    // Samples of the ten rows: both records, the first empty rank and the last one. Each starts
    // with its rank, from which the loop takes the row: "10|||0" is row 9.
    const QStringList expectedRows{QStringLiteral("1|Anna|12.03.26|120"),
                                   QStringLiteral("2|Björn|01.01.26|80"), QStringLiteral("3|||0"),
                                   QStringLiteral("10|||0")};
    for (const QString& expectedRow : expectedRows) {
        const int row = expectedRow.section(QLatin1Char('|'), 0, 0).toInt() - 1;
        QStringList cells;
        for (int column = 0; column < 4; ++column) {
            QAccessibleInterface* cell = grid->cellAt(row, column);
            QVERIFY(cell);
            cells << cell->text(QAccessible::Name);
            // A screen reader finds its way back from a cell to the table and its header.
            QCOMPARE(cell->parent(), table);
            // Going through indexOfChild() avoids any assumption about where the cells start among
            // the table's children, which include the column headers.
            QCOMPARE(table->child(table->indexOfChild(cell)), cell);
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            QVERIFY(place);
            QCOMPARE(place->rowIndex(), row);
            QCOMPARE(place->columnIndex(), column);
            QCOMPARE(place->table(), table);
            QCOMPARE(place->columnHeaderCells().value(0)->text(QAccessible::Name), headers[column]);
        }
        // Empty cells keep their place when joined: "3", two empty names and "0" give "3|||0".
        QCOMPARE(cells.join(QLatin1Char('|')), expectedRow);
    }
    // The cell of rank 1's points lies where the table says it does.
    QWidget* points = windows.form3.ScoreCells[21];
    // childAt() takes screen coordinates, so the middle of the cell is mapped from the widget to
    // the screen first.
    const QPoint middle = points->mapToGlobal(points->rect().center());
    QCOMPARE(table->childAt(middle.x(), middle.y())->object(), points);
}

void AccessibilityTest::onlyChangedScoreCellsAreAnnounced() {
    Windows windows;
    windows.addRecord(QStringLiteral("Anna"), 120, "12.03.26");
    windows.open(QStringLiteral("Form3"));
    // The first showing has filled the cells with Anna at rank 1. Closing the window and clearing
    // the list make that the state against which the second showing is measured.
    windows.form3.Button1Click();
    announcements().clear();

    // A new best result moves Anna to rank 2: ranks 1 and 2 change, the rest stays.
    windows.addRecord(QStringLiteral("Carl"), 200, "24.12.25");
    windows.open(QStringLiteral("Form3"));
    const auto& cells = windows.form3.ScoreCells;
    // Rank 1 changes from Anna's record to Carl's, and rank 2 from an empty row to Anna's. Each of
    // the six cells must be told exactly once, with its new text.
    QCOMPARE(namesAnnouncedFor(cells[1]), QStringList{QStringLiteral("Carl")});
    QCOMPARE(namesAnnouncedFor(cells[11]), QStringList{QStringLiteral("24.12.25")});
    QCOMPARE(namesAnnouncedFor(cells[21]), QStringList{QStringLiteral("200")});
    QCOMPARE(namesAnnouncedFor(cells[2]), QStringList{QStringLiteral("Anna")});
    QCOMPARE(namesAnnouncedFor(cells[12]), QStringList{QStringLiteral("12.03.26")});
    QCOMPARE(namesAnnouncedFor(cells[22]), QStringList{QStringLiteral("120")});
    // The remaining 24 cells are given the same empty row again and must stay silent.
    for (int rank = 3; rank <= 10; ++rank)
        for (int column = 0; column < 3; ++column)
            QVERIFY2(namesAnnouncedFor(cells[10 * column + rank]).isEmpty(),
                     qPrintable(QStringLiteral("rank %1 column %2").arg(rank).arg(column)));
}

void AccessibilityTest::fieldsAreReadByTheirLabels() {
    Windows windows;
    windows.useWords({{QStringLiteral("Haus"), QStringLiteral("Dach")},
                      {QStringLiteral("Hase"), QStringLiteral("Tier")}});
    TForm4& form = windows.form4;
    form.openWindow();
    // Cleared after opening, so that only what typing and saving change is counted from here on.
    announcements().clear();

    // No word starts with Q: the field's label turns to "Neues Wort", and so does its name.
    QTest::keyClick(form.Edit1, Qt::Key_Q);
    QCOMPARE(form.Label1->Caption(), QStringLiteral("Neues Wort"));
    QCOMPARE(readable(form.Edit1)->text(QAccessible::Name), QStringLiteral("Neues Wort"));
    // One key changes one label, but two objects are renamed: the label and the field that is read
    // by it. Each must be told once.
    QCOMPARE(namesAnnouncedFor(form.Edit1), QStringList{QStringLiteral("Neues Wort")});
    QCOMPARE(namesAnnouncedFor(form.Label1), QStringList{QStringLiteral("Neues Wort")});

    // Saving the new word counts it in the list's label, and the list is read by that count.
    QTest::keyClicks(form.Edit1, QStringLiteral("uark"));
    QTest::keyClicks(form.Edit2, QStringLiteral("Milchprodukt"));
    form.Button2Click();
    QCOMPARE(readable(form.ListBox1)->text(QAccessible::Name),
             QStringLiteral("Wortliste (3 Einträge)"));
    // The list has not been cleared since the window was opened, so this also shows that typing
    // alone did not rename the word list. Two stored words and the new one make three.
    QCOMPARE(namesAnnouncedFor(form.ListBox1),
             QStringList{QStringLiteral("Wortliste (3 Einträge)")});
    QCOMPARE(readable(form.Edit2)->text(QAccessible::Name), QStringLiteral("Hinweis"));
    // This window is never opened here, so its field must be tied to its label from construction
    // on.
    QCOMPARE(readable(windows.form2.Edit1)->text(QAccessible::Name),
             QStringLiteral("Bitte gib Deinen Namen ein:"));
}

// The search selects its only match quietly: a screen reader hears nothing of the list while
// the player types, and the field keeps the focus. In the list, its rows read one by one.
void AccessibilityTest::searchKeepsTheFocusInItsField() {
    Windows windows;
    windows.useWords({{QStringLiteral("Haus"), QStringLiteral("Dach")},
                      {QStringLiteral("Igel"), QStringLiteral("Stacheln")},
                      {QStringLiteral("Hase"), QStringLiteral("Tier")}});
    TForm4& form = windows.form4;
    form.openWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Edit1);
    announcements().clear();

    QTest::keyClicks(form.Edit1, QStringLiteral("Ig"));
    QCOMPARE(form.ListBox1->selectedRow(), 0);
    QCOMPARE(form.Edit2->text(), QStringLiteral("Stacheln"));
    QCOMPARE(QApplication::focusWidget(), form.Edit1);
    // A selected row that does not have the focus is a change of its state, which a screen
    // reader leaves unsaid; a move of the focus into the list it would say at once.
    const auto focusMoves =
        std::count_if(announcements().begin(), announcements().end(),
                      [](const Announcement& a) { return a.type == QAccessible::Focus; });
    QCOMPARE(focusMoves, 0);

    // Tab moves into the list, on the selected word, and leaves the fields as they are. (The
    // key's release goes where the focus went.)
    QTest::keyPress(form.Edit1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.ListBox1);
    QTest::keyRelease(form.ListBox1, Qt::Key_Tab);
    const auto currentRow = [&form] {
        QAccessibleInterface* row = readable(form.ListBox1)->focusChild();
        return row ? row->text(QAccessible::Name) : QString();
    };
    QTRY_COMPARE(currentRow(), QStringLiteral("Igel"));
    QCOMPARE(form.Edit1->text(), QStringLiteral("Ig"));

    // The arrow keys read the rows of the whole list.
    form.Edit1->setFocus();
    QTest::keyClick(form.Edit1, Qt::Key_Backspace);
    QTest::keyClick(form.Edit1, Qt::Key_Backspace);
    QCOMPARE(form.ListBox1->model()->rowCount(), 3);
    QTest::keyClick(form.Edit1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.ListBox1);
    QStringList rows;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(form.ListBox1, i == 0 ? Qt::Key_Home : Qt::Key_Down);
        QAccessibleInterface* row = readable(form.ListBox1)->focusChild();
        rows << (row ? row->text(QAccessible::Name) : QString());
    }
    QCOMPARE(rows,
             (QStringList{QStringLiteral("Hase"), QStringLiteral("Haus"), QStringLiteral("Igel")}));
}

// The word list reads as a table of its rows. Orca looks through a plain list row by row for
// loose labels at every move of the focus in a window, and leaves a table out: a plain list
// of the shipped words took seconds a key. Every row stays a child of its own, named by its
// word, and the arrows tell of the row they reach.
void AccessibilityTest::wordListReadsAsATableOfItsRows() {
    Windows windows;
    QVector<std::pair<QString, QString>> words;
    QStringList expected;
    for (char first = 'A'; first <= 'Z'; ++first) {
        expected << QLatin1Char(first) + QStringLiteral("ase");
        words.append({expected.last(), QStringLiteral("Hinweis")});
    }
    windows.useWords(words);
    TForm4& form = windows.form4;
    form.openWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QAccessibleInterface* list = readable(form.ListBox1);
    QCOMPARE(list->role(), QAccessible::Table);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Wortliste (26 Einträge)"));
    QCOMPARE(list->childCount(), 26);
    QStringList rows;
    int outOfSight = 0;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* row = list->child(i);
        QVERIFY(row);
        QCOMPARE(row->role(), QAccessible::ListItem);
        QCOMPARE(row->parent(), list);
        QCOMPARE(list->indexOfChild(row), i);
        rows << row->text(QAccessible::Name);
        outOfSight += row->state().invisible ? 1 : 0;
    }
    QCOMPARE(rows, expected);
    // The view shows a few rows; those below it are there, out of sight.
    QVERIFY(outOfSight > 0);
    QVERIFY(outOfSight < 26);
    QVERIFY(!list->child(0)->state().invisible);
    QCOMPARE(list->child(26), nullptr);
    // As a table: one column of the rows.
    QAccessibleTableInterface* table = list->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 26);
    QCOMPARE(table->columnCount(), 1);
    QCOMPARE(table->cellAt(3, 0), list->child(3));

    const auto lastFocusName = [&form] {
        QString name;
        for (const Announcement& a : announcements())
            if (a.object == form.ListBox1 && a.type == QAccessible::Focus)
                name = a.name;
        return name;
    };
    form.ListBox1->setFocus();
    QCOMPARE(QApplication::focusWidget(), form.ListBox1);
    QTest::keyClick(form.ListBox1, Qt::Key_End);
    QTRY_COMPARE(lastFocusName(), QStringLiteral("Zase"));
    QCOMPARE(list->focusChild(), list->child(25));
    QVERIFY(list->focusChild()->state().focused);
    QVERIFY(!list->focusChild()->state().invisible);
    QCOMPARE(table->selectedRows(), QList<int>{25});
    QVERIFY(list->child(25)->state().selected);
    QTest::keyClick(form.ListBox1, Qt::Key_Up);
    QTRY_COMPARE(lastFocusName(), QStringLiteral("Yase"));

    // A search refills the list: the rows read the words that are left.
    // (The arrows chose "Yase" into the field.)
    form.Edit1->setFocus();
    form.Edit1->clear();
    QTest::keyClicks(form.Edit1, QStringLiteral("Q"));
    QCOMPARE(form.ListBox1->model()->rowCount(), 1);
    QCOMPARE(list->childCount(), 1);
    QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("Qase"));
}

void AccessibilityTest::captionChangesAreAnnouncedOnce_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("label") << QStringLiteral("TLabel");
    QTest::newRow("panel") << QStringLiteral("TPanel");
}

void AccessibilityTest::captionChangesAreAnnouncedOnce() {
    QFETCH(QString, control);
    QWidget window;
    TLabel label(&window);
    TPanel panel(&window);
    // The two pointer types have no common type of their own; casting one operand to QWidget* lets
    // the other convert to it.
    QWidget* shown = control == QLatin1String("TLabel") ? static_cast<QWidget*>(&label) : &panel;
    // The caption is set through the concrete control, as a plain QWidget has no setCaption().
    const auto setCaption = [&](const QString& caption) {
        if (shown == &label)
            label.setCaption(caption);
        else
            panel.setCaption(caption);
    };
    announcements().clear();

    setCaption(QStringLiteral("Runde 1 von 10"));
    setCaption(QStringLiteral("Runde 1 von 10")); // unchanged: nothing to say
    QCOMPARE(namesAnnouncedFor(shown), QStringList{QStringLiteral("Runde 1 von 10")});
    QCOMPARE(readable(shown)->role(), QAccessible::StaticText);

    // A control given a spoken name reads that name, announced once, and its caption's
    // changes are no longer announced.
    announcements().clear();
    setSpokenName(shown, QStringLiteral("Zeit: 17"));
    setSpokenName(shown, QStringLiteral("Zeit: 17"));
    setCaption(QStringLiteral("17"));
    // One entry for three calls: the repeated spoken name is not told again by default, and the
    // caption "17" is not told at all. The name read afterwards is still the spoken one.
    QCOMPARE(namesAnnouncedFor(shown), QStringList{QStringLiteral("Zeit: 17")});
    QCOMPARE(readable(shown)->text(QAccessible::Name), QStringLiteral("Zeit: 17"));
}

void AccessibilityTest::spokenNamesAreAnnouncedAsAsked_data() {
    QTest::addColumn<int>("announce");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("announced");
    // The mode travels through the data table as an int, so the enum need not be known to Qt's
    // meta-type system. The test casts it back.
    const auto mode = [](Announce announce) { return static_cast<int>(announce); };
    // Must equal the name the test gives the panel before it clears the list; otherwise the "same
    // name" rows would test a change.
    const QString same = QStringLiteral("Zeit: 20");
    const QString next = QStringLiteral("Zeit: 19");
    QTest::newRow("new name, if changed") << mode(Announce::IfChanged) << next << QStringList{next};
    QTest::newRow("same name, if changed") << mode(Announce::IfChanged) << same << QStringList{};
    QTest::newRow("same name, now") << mode(Announce::Now) << same << QStringList{same};
    QTest::newRow("new name, quietly") << mode(Announce::Quietly) << next << QStringList{};
}

void AccessibilityTest::spokenNamesAreAnnouncedAsAsked() {
    QFETCH(int, announce);
    QFETCH(QString, name);
    QFETCH(QStringList, announced);
    QWidget window;
    TPanel panel(&window);
    setSpokenName(&panel, QStringLiteral("Zeit: 20"));
    announcements().clear();
    // The panel already has the name "Zeit: 20" and the list is empty, so the announcements found
    // next come from this call alone.
    setSpokenName(&panel, name, static_cast<Announce>(announce));
    QCOMPARE(namesAnnouncedFor(&panel), announced);
    QCOMPARE(readable(&panel)->text(QAccessible::Name), name); // read whenever asked
}

void AccessibilityTest::rowsReadInTheirOrderWhereverTheirControlsLie() {
    // A board in small: two tiles above two fields, the second tile put into the first slot.
    QWidget window;
    window.resize(200, 200);
    TLabel heading(&window);
    heading.setGeometry(0, 0, 200, 20);
    heading.setCaption(QStringLiteral("Lösung"));
    QList<TPanel*> tiles;
    QList<TPanel*> fields;
    for (int column = 0; column < 2; ++column) {
        fields << new TPanel(&window); // made before the tiles, shown below them
        fields.last()->setGeometry(10 + 60 * column, 120, 50, 50);
        tiles << new TPanel(&window);
        tiles.last()->setGeometry(10 + 60 * column, 40, 50, 50);
        markAsDecoration(new TPicture(tiles.last())); // the letter's picture
        // Adding the column to the letter A gives the letters A and B; the fields count from 1
        // instead.
        setSpokenName(tiles.last(), QStringLiteral("Buchstabe %1").arg(QChar(u'A' + column)));
        setSpokenName(fields.last(), QStringLiteral("Feld %1: leer").arg(column + 1));
    }
    // The order given here is the order to be read. The fields were made first, so reading the
    // controls in the order of their creation would put them before the tiles.
    describeRow(QStringLiteral("Buchstaben"), {tiles[0], tiles[1]});
    describeRow(QStringLiteral("Felder"), {fields[0], fields[1]});
    // Tile B now is a child widget of the first field and lies inside it, at 15, 125 in the
    // window. Neither its widget parent nor its place says any longer that it belongs to the row
    // of tiles.
    tiles[1]->setParent(fields[0]);
    tiles[1]->move(5, 5);
    window.show();

    const QStringList expected{QStringLiteral("StaticText: Lösung"),
                               QStringLiteral("List: Buchstaben"),
                               QStringLiteral("  ListItem: Buchstabe A"),
                               QStringLiteral("  ListItem: Buchstabe B"),
                               QStringLiteral("List: Felder"),
                               QStringLiteral("  ListItem: Feld 1: leer"),
                               QStringLiteral("  ListItem: Feld 2: leer")};
    QCOMPARE(walk(readable(&window)), expected);
    QAccessibleInterface* carried = readable(tiles[1]);
    // The interface's parent is the described row, not the field that holds the widget. Walking up
    // from the tile and walking down from the row must agree, so its index is checked too.
    QCOMPARE(carried->parent()->text(QAccessible::Name), QStringLiteral("Buchstaben"));
    QCOMPARE(carried->parent()->indexOfChild(carried), 1);
    // The field does not list the tile, which would otherwise be read twice, once in each row.
    QCOMPARE(readable(fields[0])->childCount(), 0);
}

namespace {

// Round 1 of "Uhr" with the tiles in alphabetical order: H, R, U in columns 1 to 3.
struct UhrRound : RoundOne {
    UhrRound()
        : RoundOne(QStringLiteral("Uhr"), QStringLiteral("zeigt die Zeit"),
                   QByteArray("\x01\x01", 2), 1, true) {
        // The base class has already set the round up, so its announcements are dropped and each
        // test starts with an empty list.
        announcements().clear();
    }
    // Ticks the blink timer by hand, so that a test need not wait for real time to pass.
    void blinkSix() {
        for (int i = 0; i < 6; ++i)
            f().TextBlinkTimer->tick();
    }
};

} // namespace

void AccessibilityTest::roundInPlayReads() {
    UhrRound round;
    QAccessibleInterface* window = readable(&round.f());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Mirelo V1.0"));
    // Top to bottom, left to right; the background, the home boxes and the hidden columns
    // are not read.
    const QStringList expected{QStringLiteral("StaticText: Das Wortspiel"),
                               QStringLiteral("StaticText: Mirelo-Team 2026"),
                               QStringLiteral("List: Buchstaben"),
                               QStringLiteral("  ListItem: Buchstabe H"),
                               QStringLiteral("  ListItem: Buchstabe R"),
                               QStringLiteral("  ListItem: Buchstabe U"),
                               QStringLiteral("StaticText: Lösung"),
                               QStringLiteral("List: Lösung"),
                               QStringLiteral("  ListItem: Feld 1: leer"),
                               QStringLiteral("  ListItem: Feld 2: leer"),
                               QStringLiteral("  ListItem: Feld 3: leer"),
                               QStringLiteral("StaticText: Zeit"),
                               QStringLiteral("StaticText: Punkte"),
                               QStringLiteral("StaticText: Zeit: 18"),
                               QStringLiteral("Button: Menü"),
                               QStringLiteral("StaticText: Punkte: 0"),
                               QStringLiteral("StatusBar: Runde 1 von 10")};
    // The whole walk must match, so a background, home box or hidden column that became readable
    // would show up as an extra line.
    QCOMPARE(walk(window), expected);
    QCOMPARE(unnamed(window), QStringList());
}

void AccessibilityTest::tileMovesAreAnnounced() {
    UhrRound round;
    GameFixture& game = round.game;
    TForm1& form = round.f();
    game.placeTile(3, 1); // U into the first slot
    // One move gives two names, picked up and put down, and their order matters to a listener.
    QCOMPARE(namesAnnouncedFor(form.TilePanels[3]),
             (QStringList{QStringLiteral("Buchstabe U, aufgenommen"),
                          QStringLiteral("Buchstabe U, in Feld 1")}));
    QCOMPARE(namesAnnouncedFor(form.SlotPanels[1]), QStringList{QStringLiteral("Feld 1: U")});
    QVERIFY(namesAnnouncedFor(form.SlotPanels[2]).isEmpty()); // carried over, never put down

    // Lifted again and sent home with the right button.
    announcements().clear();
    // The slot becomes empty again and the tile goes back to its plain name. It was read in the
    // row "Buchstaben" all along, so no change of parent is needed for that.
    game.gatherTiles();
    QCOMPARE(
        namesAnnouncedFor(form.TilePanels[3]),
        (QStringList{QStringLiteral("Buchstabe U, aufgenommen"), QStringLiteral("Buchstabe U")}));
    QCOMPARE(namesAnnouncedFor(form.SlotPanels[1]), QStringList{QStringLiteral("Feld 1: leer")});
    QCOMPARE(readable(form.TilePanels[3])->parent()->text(QAccessible::Name),
             QStringLiteral("Buchstaben"));
}

void AccessibilityTest::countdownIsAnnouncedAtTensAndTheLastFive() {
    UhrRound round;
    TForm1& form = round.f();
    form.ZeitTimer->tick();
    QCOMPARE(readable(form.Panel2)->text(QAccessible::Name), QStringLiteral("Zeit: 17"));
    while (form.sharedState().RoundPoints > 0)
        form.ZeitTimer->tick();
    QCOMPARE(namesAnnouncedFor(form.Panel2),
             (QStringList{QStringLiteral("Zeit: 10"), QStringLiteral("Zeit: 5"),
                          QStringLiteral("Zeit: 4"), QStringLiteral("Zeit: 3"),
                          QStringLiteral("Zeit: 2"), QStringLiteral("Zeit: 1"),
                          QStringLiteral("Zeit: 0")}));
}

void AccessibilityTest::blinkingTextIsAnnouncedOncePerBlink() {
    UhrRound round;
    GameFixture& game = round.game;
    TForm1& form = round.f();
    const QString wrong = QStringLiteral("Das ist nicht das gesuchte Wort!");
    game.placeTile(1, 1); // H, R, U: not the word
    game.placeTile(2, 2);
    game.placeTile(3, 3);
    // The blink starts by blanking the round's text; the line is read as the message all along.
    form.TextBlinkTimer->tick();
    // The caption on screen is blank in this phase while the spoken name already holds the
    // message, so a listener does not meet an empty line.
    QCOMPARE(form.Panel3->Caption(), QString());
    QCOMPARE(readable(form.Panel3)->text(QAccessible::Name), wrong);
    // With the tick above this makes six, as many as blinkSix() gives.
    for (int i = 0; i < 5; ++i)
        form.TextBlinkTimer->tick();
    QCOMPARE(namesAnnouncedFor(form.Panel3), QStringList{wrong});

    // The same wrong row once more: a new blink of the same text is told again, once.
    announcements().clear();
    // The three tiles are taken off the board first, so that placing them again fills the row anew
    // and has the word checked a second time.
    game.gatherTiles();
    game.placeTile(1, 1);
    game.placeTile(2, 2);
    game.placeTile(3, 3);
    round.blinkSix();
    QCOMPARE(namesAnnouncedFor(form.Panel3), QStringList{wrong});
}

void AccessibilityTest::boughtHelpIsAnnounced() {
    UhrRound round;
    TForm1& form = round.f();
    form.Hinweisanzeigen1Click(); // the scripted box answers Ja
    round.blinkSix();
    QCOMPARE(namesAnnouncedFor(form.Panel3),
             QStringList{QStringLiteral("Hinweis: zeigt die Zeit")});
    // The hint takes 20 points from a score of 0, so the spoken score must be able to go below
    // zero.
    QCOMPARE(namesAnnouncedFor(form.Panel1), QStringList{QStringLiteral("Punkte: -20")});

    announcements().clear();
    form.Buchstabezeigen1Click();
    // The test does not know which slot the bought letter goes to, so it looks for the slot that
    // was announced.
    int bought = 0;
    for (int slot = 1; slot <= 3; ++slot)
        if (!namesAnnouncedFor(form.SlotPanels[slot]).isEmpty()) {
            bought = slot;
            // The letter must fit the slot it was found in: slot 2 has to read "Feld 2: gekaufter
            // Buchstabe H".
            QCOMPARE(namesAnnouncedFor(form.SlotPanels[slot]),
                     QStringList{QStringLiteral("Feld %1: gekaufter Buchstabe %2")
                                     .arg(slot)
                                     .arg(QStringLiteral("UHR")[slot - 1])});
        }
    // Without this the loop would pass when no slot at all was announced.
    QVERIFY(bought > 0);
    // The letter costs 2 points more: -20 becomes -22.
    QCOMPARE(namesAnnouncedFor(form.Panel1), QStringList{QStringLiteral("Punkte: -22")});
}

void AccessibilityTest::solvedWordIsAnnounced() {
    UhrRound round;
    GameFixture& game = round.game;
    TForm1& form = round.f();
    QStringList whileTheBoxIsOpen;
    // Runs while the message box is up. The names are copied at that moment, because looking after
    // solveWord() could not tell whether the praise came before the box or after it.
    game.dialogs.onInform = [&] { whileTheBoxIsOpen = namesAnnouncedFor(form.Panel3); };
    game.solveWord();
    // No countdown tick has happened, so the full 18 points of the round are awarded, and the
    // score below goes from 0 to 18.
    QCOMPARE(game.dialogs.informed.value(0),
             QStringLiteral("Du hast das Wort erraten\nDu erhältst 18 Punkte"));
    QCOMPARE(whileTheBoxIsOpen, QStringList{QStringLiteral("Sehr gut!!")});
    QCOMPARE(namesAnnouncedFor(form.Panel1), QStringList{QStringLiteral("Punkte: 18")});
    // Only the first announcement of the slot counts here, as solving the word lets the game go on
    // and the slot may be renamed. The third letter of UHR is R.
    QCOMPARE(namesAnnouncedFor(form.SlotPanels[3]).value(0), QStringLiteral("Feld 3: R"));
}

void AccessibilityTest::solvedWordBoxReads() {
    // The box the game shows, read while it is open.
    QWidget owner;
    owner.show();
    MessageBoxes boxes(&owner);
    QStringList read;
    // Queued before the box opens, because inform() returns only once the box is closed. The box's
    // own event loop then runs this function.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        QAccessibleInterface* root = readable(box);
        // walk() leaves out the root, so the box's own line is put in front by hand.
        read << roleName(root->role()) + QStringLiteral(": ") + root->text(QAccessible::Name);
        read += walk(root);
        // Return presses the default button and closes the box. Without it inform() would not come
        // back and the test would hang.
        QTest::keyClick(box, Qt::Key_Return);
    });
    boxes.inform(QStringLiteral("Du hast das Wort erraten\nDu erhältst 18 Punkte"));
    // Qt reads its message box as an alert, by the box's title.
    QCOMPARE(read.value(0), QStringLiteral("AlertMessage: Information"));
    // The box is built by Qt, so the test looks for the lines it needs and does not fix the whole
    // walk. The missing indent means that the text lies directly below the box.
    QVERIFY(read.contains(
        QStringLiteral("StaticText: Du hast das Wort erraten\nDu erhältst 18 Punkte")));
    // filter() matches parts of a line, so the button is found at any depth, but there must be
    // exactly one.
    QVERIFY(read.filter(QStringLiteral("Button: OK")).size() == 1);
}

void AccessibilityTest::welcomeAnimationIsQuiet() {
    // A bare fixture without a round, so the intro timer works on the welcome screen.
    GameFixture game;
    game.show();
    announcements().clear();
    for (int i = 0; i < 40; ++i)
        game.f().IntroTimer->tick();
    // Tiles are numbered from 1. None of them may be announced in 40 ticks, while the greeting can
    // still be read when asked for.
    for (int c = 1; c <= Board::kColumns; ++c)
        QVERIFY(namesAnnouncedFor(game.f().TilePanels[c]).isEmpty());
    QCOMPARE(readable(game.f().Panel3)->text(QAccessible::Name), QStringLiteral("Willkommen!"));
}

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
