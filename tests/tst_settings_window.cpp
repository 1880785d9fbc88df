// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window: its controls, what opening reads and shows, and what "OK" (or any
// other way of closing it) stores and writes.

#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <QtTest>

#include <memory>

#include "Controls.h"
#include "Fixtures.h"
#include "GameFixture.h"
#include "GameState.h"
#include "TForm4.h"
#include "WordListView.h"

namespace {

// Copies the whole table byte for byte, entry 0 and empty entries included, which is the layout
// the window reads back from WordData.dat. QByteArray makes its own copy, so the table may go away
// afterwards.
QByteArray imageOf(const WordTable& table) {
    return QByteArray(reinterpret_cast<const char*>(&table), sizeof table);
}

// A settings window over a fresh data folder; the files are written before it opens.
struct Settings {
    // Declared first and so destroyed last: the folder outlives the window that reads and writes
    // in it.
    TempExeDir dir;
    // On the heap, because the state contains the whole word table and a Settings object lives on
    // the stack of each test.
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    RecordingCues cues;
    ScriptedDialogs dialogs;
    QWidget mainWindow;
    // Declared last, so it is destroyed first, while the state, cues, dialogs and main window
    // handed to its constructor still exist.
    std::unique_ptr<TForm4> form;

    // ExeDir points to the temporary folder before the window is built, so Settings.dat and
    // WordData.dat are looked for there and nowhere else. The window is built but not opened; a
    // test can still write its files.
    Settings() {
        state->ExeDir = dir.path();
        form = std::make_unique<TForm4>(*state, cues, dialogs, &mainWindow);
    }
    // The first byte is the help mode, the second the letter order. The bytes are written as
    // given, so a single byte makes a file that is too short.
    void writeSettings(const QByteArray& bytes) const {
        dir.write(QStringLiteral("Settings.dat"), bytes);
    }
    // Reads through the folder object and not through ExeDir, so it still finds the original file
    // after a test has pointed ExeDir elsewhere.
    QByteArray settingsFile() const { return dir.read(QStringLiteral("Settings.dat")); }
    QStringList listed() const { return listedWords(*form); }
    // Radio buttons under one parent exclude each other, so the first checked one is the only one.
    // With none checked the result is an empty string, which matches no expected label.
    QString checkedIn(const QGroupBox* group) const {
        for (const QRadioButton* button : group->findChildren<QRadioButton*>())
            if (button->isChecked())
                return button->text();
        return {};
    }
    // Sends a mouse press and release to the button instead of calling a slot, so the window's own
    // connections are tested too.
    void clickOk() const { QTest::mouseClick(form->Button3, Qt::LeftButton); }
};

} // namespace

// Each test builds its own window, state and folder, so none depends on what an earlier one left
// behind. The slots ending in _data supply rows to the test of the same name, which then runs once
// per row.
class SettingsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void windowIsAFixedTopLevelWithoutBorderIcons();
    void controls_data();
    void controls();
    void textsFitTheirControls();
    void optionsFromTheFile_data();
    void optionsFromTheFile();
    void okStoresTheChosenOptions();
    void openingDisablesAndOkEnablesTheMainWindow();
    void closingOtherwiseCountsAsOk();
    void staysInFrontOfTheMainWindowItLocks();
    void hiddenOtherwiseUnlocksTheMainWindow();
    void mainWindowGoneWhileOpen();
    void openingListsEveryWord_data();
    void openingListsEveryWord();
    void openingReadsTheWordFileAgain();
    void openingKeepsTheWordFieldColour();
    void okThatCannotWriteTellsAndKeepsTheOptions();
    void unsavedOptionsLastUntilTheProgramEnds();
};

// Equal minimum and maximum sizes are what make the window fixed. The first half looks at the
// window as built, the second at what opening adds: it becomes visible and is centred.
void SettingsWindowTest::windowIsAFixedTopLevelWithoutBorderIcons() {
    Settings settings;
    TForm4& form = *settings.form;
    QVERIFY(form.isWindow());
    // The main window was passed to the constructor but must not become the Qt parent: disabling a
    // parent also disables its children, so locking the main window would lock this one, and a
    // parent deletes its children.
    QCOMPARE(form.parentWidget(), nullptr);
    QCOMPARE(form.windowTitle(), QStringLiteral("Einstellungen"));
    QCOMPARE(form.minimumSize(), QSize(376, 424));
    QCOMPARE(form.maximumSize(), QSize(376, 424));
    const Qt::WindowFlags flags = form.windowFlags();
    // This hint switches off the default title bar decorations, so just the buttons asked for
    // explicitly appear; the four checks below make sure that none is.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!form.isVisible());

    settings.form->openWindow();
    QVERIFY(form.isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A tolerance of two pixels in all, one for each axis, because the centre of a rectangle with
    // an even side is rounded to a whole pixel.
    QVERIFY((form.geometry().center() - screen.center()).manhattanLength() <= 2);
}

// Positions are relative to the parent control, as QWidget::pos() gives them. The texts are those
// before the first opening: Label1 still says "Wort" and Label3 has no count yet.
void SettingsWindowTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    // The name serves as row title and as the object name to look up. The text is decoded as UTF-8
    // for the umlauts, as in "Löschen".
    auto row = [](const char* name, const char* parent, QRect geometry, const char* text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry
                            << QString::fromUtf8(text);
    };
    row("GroupBox1", "Form4", {8, 8, 353, 233}, "Worteditor");
    row("Edit1", "GroupBox1", {168, 64, 161, 24}, "");
    row("ListBox1", "GroupBox1", {24, 40, 121, 169}, "");
    row("Edit2", "GroupBox1", {168, 128, 161, 24}, "");
    row("Button1", "GroupBox1", {168, 176, 73, 25}, "Löschen");
    row("Button2", "GroupBox1", {256, 176, 73, 25}, "Speichern");
    row("Label1", "GroupBox1", {168, 48, 161, 17}, "Wort");
    row("Label2", "GroupBox1", {168, 112, 161, 17}, "Hinweis");
    row("Label3", "GroupBox1", {24, 24, 121, 17}, "Wortliste");
    row("GroupBox2", "Form4", {8, 256, 169, 105}, "Buchstaben-Hilfe");
    row("RadioButton1", "GroupBox2", {24, 32, 97, 25}, "Zufällig");
    row("RadioButton2", "GroupBox2", {24, 56, 97, 25}, "In Reihenfolge");
    row("GroupBox3", "Form4", {192, 256, 169, 105}, "Sortierung der Buchstaben");
    row("RadioButton3", "GroupBox3", {24, 32, 113, 25}, "keine");
    row("RadioButton4", "GroupBox3", {24, 56, 113, 25}, "Alphabetisch");
    row("Button3", "Form4", {152, 376, 65, 33}, "OK");
}

// Finds the control by its object name, anywhere below the window, so the name of the parent is
// compared separately. The window is never opened here, so the design values are seen unchanged.
void SettingsWindowTest::controls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    Settings settings;
    auto* control = settings.form->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // Position and height as designed; a control may be wider where its text needs it.
    QCOMPARE(control->pos(), geometry.topLeft());
    QCOMPARE(control->height(), geometry.height());
    QVERIFY(control->width() >= geometry.width());
    // Radio buttons alone may be wider than their row says; for the other controls the width must
    // match exactly.
    if (!qobject_cast<QRadioButton*>(control))
        QCOMPARE(control->width(), geometry.width());
    // Stays empty for a control without a text of its own, such as ListBox1, and a null string
    // compares equal to the "" of its row.
    QString shown;
    if (auto* group = qobject_cast<QGroupBox*>(control))
        shown = group->title();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        shown = button->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        shown = edit->text();
    else if (auto* label = dynamic_cast<TLabel*>(control))
        shown = label->Caption();
    QCOMPARE(shown, text);
}

// Fills every entry so that the caption carries the largest count it can show, the widest case for
// the label. Entries are numbered from 1 to kWordCount.
void SettingsWindowTest::textsFitTheirControls() {
    auto table = std::make_unique<WordTable>();
    for (int k = 1; k <= kWordCount; ++k)
        (*table)[k].Word.assign("W" + QByteArray::number(k));
    Settings settings;
    settings.dir.write(QStringLiteral("WordData.dat"), imageOf(*table));
    settings.form->openWindow();

    TLabel* count = settings.form->Label3;
    QCOMPARE(count->Caption(), QStringLiteral("Wortliste (20000 Einträge)"));
    QVERIFY(count->width() > count->fontMetrics().horizontalAdvance(count->Caption()));
    // right() is the last pixel column inside the label, left + width - 1. With the left edge at
    // 24 and a group 353 wide, the label may be up to 329 wide: 24 + 329 - 1 = 352.
    QVERIFY(count->geometry().right() < settings.form->GroupBox1->width());
    for (QRadioButton* button : settings.form->findChildren<QRadioButton*>()) {
        // The size hint covers the round indicator and its spacing as well as the text, so
        // comparing with the text width alone would be too lenient.
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        QVERIFY(button->geometry().right() < button->parentWidget()->width());
    }
}

// Each row gives the bytes on disk, the two labels that must be checked after opening, and the
// bytes an "OK" without any change writes back.
void SettingsWindowTest::optionsFromTheFile_data() {
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("random, alphabetical") << true << QByteArray("\x01\x01", 2) << "Zufällig"
                                          << "Alphabetisch" << QByteArray("\x01\x01", 2);
    // The explicit length keeps the zero byte; without it the array would end in front of it and
    // the file would be one byte short.
    QTest::newRow("in order, scrambled") << true << QByteArray("\x02\x00", 2) << "In Reihenfolge"
                                         << "keine" << QByteArray("\x02\x00", 2);
    // Neither 0 as help mode nor 7 as letter order belongs to a button. The window falls back to
    // "In Reihenfolge" and "keine", and "OK" replaces 00 07 by 02 00.
    QTest::newRow("values the window never stores")
        << true << QByteArray("\x00\x07", 2) << "In Reihenfolge"
        << "keine" << QByteArray("\x02\x00", 2);
    // The byte that is there counts, the missing one keeps its default: 01 is read as help mode 1,
    // the letter order stays 0, and "OK" writes both bytes.
    QTest::newRow("one byte at first start") << true << QByteArray("\x01", 1) << "Zufällig"
                                             << "keine" << QByteArray("\x01\x00", 2);
    // Without a file the defaults 2 and 0 are shown, and "OK" creates the file.
    QTest::newRow("missing at first start") << false << QByteArray() << "In Reihenfolge"
                                            << "keine" << QByteArray("\x02\x00", 2);
}

// Follows the options all the way round: from file to radio buttons on opening, then from the
// buttons to the file and the state on "OK". The state must agree with the written bytes, not with
// the ones read.
void SettingsWindowTest::optionsFromTheFile() {
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, file);
    QFETCH(QString, help);
    QFETCH(QString, order);
    QFETCH(QByteArray, written);

    Settings settings;
    if (fileExists)
        settings.writeSettings(file);
    settings.form->openWindow();
    QCOMPARE(settings.checkedIn(settings.form->GroupBox2), help);
    QCOMPARE(settings.checkedIn(settings.form->GroupBox3), order);

    settings.clickOk();
    QCOMPARE(settings.settingsFile(), written);
    QCOMPARE(settings.state->GameSettings.HelpMode, static_cast<std::uint8_t>(written[0]));
    QCOMPARE(settings.state->GameSettings.LetterOrder, static_cast<std::uint8_t>(written[1]));
}

// Starts from 1 and 0 and picks the other button in both groups, so neither byte can pass by
// having been left alone.
void SettingsWindowTest::okStoresTheChosenOptions() {
    Settings settings;
    settings.writeSettings(QByteArray("\x01\x00", 2));
    settings.form->openWindow();
    // The two groups have different parents, so a choice in one does not clear the other.
    QTest::mouseClick(settings.form->RadioButton2, Qt::LeftButton);
    QTest::mouseClick(settings.form->RadioButton4, Qt::LeftButton);
    QVERIFY(!settings.form->RadioButton1->isChecked());
    QVERIFY(!settings.form->RadioButton3->isChecked());
    settings.clickOk();

    // Exactly one cue, the one for "OK": choosing radio buttons is silent.
    QCOMPARE(settings.cues.played, QVector<Cue>{Cue::Button});
    QCOMPARE(settings.settingsFile(), QByteArray("\x02\x01", 2));
    QCOMPARE(settings.state->GameSettings.HelpMode, kHelpInOrder);
    QCOMPARE(settings.state->GameSettings.LetterOrder, kLettersAlphabetical);

    // The next opening shows what was stored.
    settings.form->openWindow();
    QVERIFY(settings.form->RadioButton2->isChecked());
    QVERIFY(settings.form->RadioButton4->isChecked());
}

// The main window is locked from opening until "OK". It is not made modal by Qt but disabled, so
// the settings window and its controls must be seen to stay usable.
void SettingsWindowTest::openingDisablesAndOkEnablesTheMainWindow() {
    Settings settings;
    settings.mainWindow.show();
    settings.form->openWindow();
    QVERIFY(!settings.mainWindow.isEnabled());
    QVERIFY(settings.form->isEnabled());
    // Checked besides the window itself, since a control can be disabled while its window is not.
    QVERIFY(settings.form->Edit1->isEnabled());
    QVERIFY(settings.cues.played.isEmpty()); // the main window plays the opening cue

    settings.clickOk();
    QVERIFY(settings.mainWindow.isEnabled());
    QVERIFY(!settings.form->isVisible());
}

// No settings file exists at first, so the window starts from 2 and 0; choosing RadioButton4 must
// give 02 01 although "OK" is never clicked. File, cue and unlocking are the same as after "OK".
void SettingsWindowTest::closingOtherwiseCountsAsOk() {
    Settings settings;
    settings.form->openWindow();
    QTest::mouseClick(settings.form->RadioButton4, Qt::LeftButton);
    QVERIFY(settings.form->close());

    QVERIFY(settings.mainWindow.isEnabled());
    QVERIFY(!settings.form->isVisible());
    QCOMPARE(settings.settingsFile(), QByteArray("\x02\x01", 2));
    QCOMPARE(settings.cues.played, QVector<Cue>{Cue::Button});

    // Closing a window that is not open stores nothing.
    QFile::remove(settings.dir.file(QStringLiteral("Settings.dat")));
    // The file was removed first, so that a second store would show itself by creating it again.
    settings.form->close();
    QVERIFY(!QFile::exists(settings.dir.file(QStringLiteral("Settings.dat"))));
}

void SettingsWindowTest::staysInFrontOfTheMainWindowItLocks() {
    // Clicking the locked main window must not bury the only window that unlocks it.
    Settings settings;
    // Showing the main window creates its native window; without one there would be no handle to
    // compare with below.
    settings.mainWindow.show();
    settings.form->openWindow();
    QVERIFY(settings.form->windowHandle());
    // A transient parent tells the window system to keep this window above the other one. It is a
    // relation between native windows and works without a widget parent.
    QCOMPARE(settings.form->windowHandle()->transientParent(), settings.mainWindow.windowHandle());
}

void SettingsWindowTest::hiddenOtherwiseUnlocksTheMainWindow() {
    // Whatever hides the window without a close (a window manager, the program), the game
    // behind must not stay locked.
    Settings settings;
    settings.mainWindow.show();
    settings.form->openWindow();
    QVERIFY(!settings.mainWindow.isEnabled());
    // hide() sends no close event, so the unlocking must not depend on the close handling alone.
    settings.form->hide();
    QVERIFY(settings.mainWindow.isEnabled());
}

// Builds its objects by hand instead of using Settings, where the main window is a member and
// outlives the form.
void SettingsWindowTest::mainWindowGoneWhileOpen() {
    // The window holds the main window weakly: one that is gone is left alone.
    TempExeDir dir;
    dir.write(QStringLiteral("Settings.dat"), QByteArray("\x02\x01", 2));
    auto state = std::make_unique<GameState>();
    state->ExeDir = dir.path();
    RecordingCues cues;
    ScriptedDialogs dialogs;
    auto mainWindow = std::make_unique<QWidget>();
    mainWindow->show();
    TForm4 form(*state, cues, dialogs, mainWindow.get());
    form.openWindow();
    // Deleted while it is locked and the settings window is open. The "OK" that follows must find
    // no main window to enable and still finish its work.
    mainWindow.reset();
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(dir.read(QStringLiteral("Settings.dat")), QByteArray("\x02\x01", 2));
}

// The entries are in file order, starting with entry 1; the second column is the sorted list the
// window shows.
void SettingsWindowTest::openingListsEveryWord_data() {
    QTest::addColumn<QStringList>("entries"); // "" is an entry without a word
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("no words") << QStringList{} << QStringList{};
    // An empty entry is skipped and does not end the reading: entries 1, 3 and 6 hold words, so
    // three are listed.
    QTest::newRow("words behind gaps")
        << QStringList{"Haus", "", "Igel", "", "", "Apfel"} << QStringList{"Apfel", "Haus", "Igel"};
    // Equal words are separate entries and both stay in the list.
    QTest::newRow("the same word twice")
        << QStringList{"Hund", "Ei", "Hund"} << QStringList{"Ei", "Hund", "Hund"};
    // Umlauts sort with their base letter and case is ignored. By character code "Ölung" and "öde"
    // would come after "Pilz".
    QTest::newRow("German order") << QStringList{"Ofen", "Ölung", "Oase", "öde", "Pilz"}
                                  << QStringList{"Oase", "Ofen", "öde", "Ölung", "Pilz"};
}

void SettingsWindowTest::openingListsEveryWord() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, listed);

    auto table = std::make_unique<WordTable>();
    // Table entries count from 1 and the list from 0, hence k - 1. Every entry gets a hint, even
    // one without a word, so that a hint alone is shown not to make an entry listed.
    for (int k = 1; k <= entries.size(); ++k) {
        (*table)[k].Word.setText(entries[k - 1]);
        (*table)[k].Hint.setText(QStringLiteral("Hinweis"));
    }
    Settings settings;
    settings.dir.write(QStringLiteral("WordData.dat"), imageOf(*table));
    settings.form->openWindow();

    QCOMPARE(settings.listed(), listed);
    // The count is that of the listed words, not of the entries: the row with gaps has six entries
    // and must show 3.
    QCOMPARE(settings.form->Label3->Caption(),
             QStringLiteral("Wortliste (%1 Einträge)").arg(listed.size()));
    QCOMPARE(settings.form->Label1->Caption(), QStringLiteral("Wort suchen"));
    QCOMPARE(settings.form->ListBox1->selectionModel()->selectedRows().size(), 0);
}

// Memory holds "HAUS" and the file "Haus", so the spelling in the list tells which of the two was
// used.
void SettingsWindowTest::openingReadsTheWordFileAgain() {
    Settings settings;
    // Round setup upper-cases the word it draws, in memory only; the window shows the file.
    settings.state->WordTable = makeWordTable({{QStringLiteral("HAUS"), QStringLiteral("Dach")}});
    WordTable onDisk = makeWordTable({{QStringLiteral("Haus"), QStringLiteral("Dach")},
                                      {QStringLiteral("Igel"), QStringLiteral("Stacheln")}});
    settings.dir.write(QStringLiteral("WordData.dat"), imageOf(onDisk));
    settings.form->openWindow();
    QCOMPARE(settings.listed(), (QStringList{QStringLiteral("Haus"), QStringLiteral("Igel")}));

    // Without a file the words in memory stay and are shown.
    settings.clickOk();
    QFile::remove(settings.dir.file(QStringLiteral("WordData.dat")));
    // Changed in memory only. Seeing it next to "Haus" and "Igel" also shows that the earlier
    // opening put the words of the file into the state.
    settings.state->WordTable[3].Word.setText(QStringLiteral("Zebra"));
    settings.form->openWindow();
    QCOMPARE(settings.listed(), (QStringList{QStringLiteral("Haus"), QStringLiteral("Igel"),
                                             QStringLiteral("Zebra")}));
}

void SettingsWindowTest::openingKeepsTheWordFieldColour() {
    Settings settings;
    settings.form->openWindow();
    // Typed key by key, so the field reacts as it does to a player. No word file was written, so
    // "Xy" matches nothing and the label offers a new word.
    QTest::keyClicks(settings.form->Edit1, QStringLiteral("Xy"));
    QCOMPARE(settings.form->Label1->Caption(), QStringLiteral("Neues Wort"));
    settings.form->Edit2->setText(QStringLiteral("Hinweis"));
    settings.clickOk();

    // The second opening must clear what was left in both fields and set the label back, while the
    // text colour is the pure blue compared below.
    settings.form->openWindow();
    QVERIFY(settings.form->Edit1->text().isEmpty());
    QVERIFY(settings.form->Edit2->text().isEmpty());
    QCOMPARE(settings.form->Label1->Caption(), QStringLiteral("Wort suchen"));
    QCOMPARE(settings.form->Edit1->palette().color(QPalette::Text), QColor(0, 0, 255));
}

void SettingsWindowTest::okThatCannotWriteTellsAndKeepsTheOptions() {
    Settings settings;
    settings.form->openWindow();
    // Changed after opening, so reading went well and only the writing fails, because this folder
    // does not exist. The name is appended directly, as the path ends with a slash.
    settings.state->ExeDir = settings.dir.path() + QStringLiteral("gone/");
    settings.form->RadioButton4->setChecked(true);
    settings.clickOk();
    // One message, naming the file. The failure must not stop the rest of "OK": the choice goes
    // into the state and the main window is unlocked.
    QCOMPARE(settings.dialogs.informed.size(), 1);
    QVERIFY(settings.dialogs.informed.first().contains(QStringLiteral("Settings.dat")));
    QCOMPARE(settings.state->GameSettings.LetterOrder, kLettersAlphabetical);
    QVERIFY(settings.mainWindow.isEnabled());
}

// Options that could not be saved are not thrown away when the window opens again and
// reads the older file; the next "OK" that can write stores them.
void SettingsWindowTest::unsavedOptionsLastUntilTheProgramEnds() {
    // The file says 01 00 throughout the failed save, while the state holds 01 01. Reopening reads
    // the file but must keep the 1 for the letter order, and the last "OK" brings the file to 01
    // 01.
    Settings settings;
    settings.writeSettings(QByteArray("\x01\x00", 2));
    settings.form->openWindow();
    const QString folder = settings.state->ExeDir;
    settings.state->ExeDir = folder + QStringLiteral("gone/");
    settings.form->RadioButton4->setChecked(true);
    settings.clickOk();
    QCOMPARE(settings.dialogs.informed.size(), 1);

    settings.state->ExeDir = folder; // the old file can be read again
    settings.form->openWindow();
    QCOMPARE(settings.checkedIn(settings.form->GroupBox3), QStringLiteral("Alphabetisch"));
    QCOMPARE(int(settings.state->GameSettings.LetterOrder), 1);
    settings.clickOk();
    QCOMPARE(settings.settingsFile(), QByteArray("\x01\x01", 2));
    // Still the one message from the failed save: the second "OK" wrote without complaint.
    QCOMPARE(settings.dialogs.informed.size(), 1);
}

// Creates a QApplication, which widgets need. The moc file is included because the class with
// Q_OBJECT is declared in this source file.
QTEST_MAIN(SettingsWindowTest)
#include "tst_settings_window.moc"
