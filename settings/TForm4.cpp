// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm4.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "Accessibility.h"
#include "Controls.h"
#include "Dialogs.h"
#include "GameState.h"
#include "InputRouting.h"
#include "PlayableWord.h"
#include "SecondaryWindow.h"
#include "SoundPlayers.h"
#include "Windows1252.h"
#include "WordList.h"
#include "WordListModel.h"
#include "WordListView.h"

using namespace Look;

namespace {

// Runs the settings window, where the player edits the word table and picks two game options.
// Opening it rereads both files unless an earlier write failed, then fills the list and the radio
// buttons. Typing in the word field narrows the list by prefix, and a listed word finds its table
// entry by its bytes, not by its row number. A saved or deleted word goes to disk at once, while
// the options are stored only when the window closes. The main window is locked in the meantime,
// so closing has to unlock it again.
const QString kSearchCaption = QStringLiteral("Wort suchen");
const QString kNewWordCaption = QStringLiteral("Neues Wort");
// Advice only: Button2Click() goes on to store the word.
const QString kShortWordAdvice =
    QStringLiteral("Das Wort sollte möglichst\naus mindestens 5 Buchstaben bestehen");
// The number is written out in the text, so a change of the table's size needs a change here too.
const QString kTableFullNotice = QStringLiteral(
    "Die Wortliste ist voll (20000 Wörter).\nLösche erst ein Wort, bevor Du ein neues speicherst.");
const QString kDeleteQuestion = QStringLiteral("Dieses Wort wirklich löschen?");
// A save that did not reach the disk lasts only until the program ends: the player must
// know, and can free space or move the game before going on.
const QString kWordFileNotSaved =
    QStringLiteral("Die Wortliste konnte nicht in „WordData.dat“ gespeichert werden.\n"
                   "Bitte prüfe, ob der Ordner beschreibbar und der Datenträger nicht voll ist.");
const QString kSettingsNotSaved =
    QStringLiteral("Die Einstellungen konnten nicht in „Settings.dat“ gespeichert werden.\n"
                   "Sie gelten nur, bis das Programm beendet wird.");

// The tiles show "A" to "Z", "Ä", "Ö" and "Ü" only; a word with any other character would
// deal a round nobody can solve. characters holds each such character once.
QString noTileNotice(const QString& characters) {
    QStringList quoted;
    for (char32_t c : characters.toUcs4())
        quoted << QStringLiteral("kein „%1“").arg(QString::fromUcs4(&c, 1));
    const QString cannotHold =
        quoted.size() == 1
            ? quoted.first()
            : QStringList(quoted.mid(0, quoted.size() - 1)).join(QStringLiteral(", ")) +
                  QStringLiteral(" und ") + quoted.last();
    return QStringLiteral("Das Wort kann %1 enthalten: Dafür gibt es %2.\n"
                          "Erlaubt sind A bis Z, Ä, Ö und Ü. Statt „ß“ kannst Du „ss“ schreiben.")
        .arg(cannotHold, quoted.size() == 1 ? QStringLiteral("keinen Spielstein")
                                            : QStringLiteral("keine Spielsteine"));
}

// The window's fonts stand in for narrower Windows fonts, so a text that fitted its control
// there can be a few pixels too wide here. Such a control grows to the right, where the
// design leaves room, rather than cut its text.
void widenToFit(QWidget* control, int textWidth) {
    // The control never shrinks: with a width of 97, a text of 90 leaves it at 97 and a text of
    // 105 makes it 105.
    control->resize(std::max(control->width(), textWidth), control->height());
}

} // namespace

// Builds the window once; openWindow() fills it at each opening. CustomizeWindowHint with just the
// title hint asks for a title bar without a close button. The list model is a child of the window,
// so Qt deletes it along with the window.
TForm4::TForm4(GameState& state, CuePlayer& cues, Dialogs& dialogs, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      cues_(cues), dialogs_(dialogs), mainWindow_(mainWindow), words_(new WordListModel(this)) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    setFixedSize(376, 424);
    // Has to come before createControls(), which takes font() for Label3.
    setFont(pixelFont(kSansSerif, 11, false));
    createControls();
}

TForm4::~TForm4() = default;

void TForm4::createControls() {
    const QFont windowFont = font();
    const QFont arial = pixelFont(kArial, 13, false);
    const QFont arialBold = pixelFont(kArial, 13, true);

    GroupBox1 =
        place(new QGroupBox(QStringLiteral("Worteditor"), this), "GroupBox1", {8, 8, 353, 233});

    Edit1 = place(new QLineEdit(GroupBox1), "Edit1", {168, 64, 161, 24});
    Edit1->setFont(arial);
    Edit1->setMaxLength(10);
    Edit1->installEventFilter(this);

    ListBox1 = place(new WordListView(GroupBox1), "ListBox1", {24, 40, 121, 169});
    ListBox1->setModel(words_);
    ListBox1->setFont(arialBold);
    QPalette listPalette = ListBox1->palette();
    listPalette.setColor(QPalette::Base, kGreen);
    listPalette.setColor(QPalette::Text, kYellow);
    ListBox1->setPalette(listPalette);
    connect(ListBox1, &WordListView::clicked, this, &TForm4::Wortwahl);

    Edit2 = place(new QLineEdit(GroupBox1), "Edit2", {168, 128, 161, 24});
    Edit2->setFont(arial);
    Edit2->setMaxLength(30);

    Button1 =
        place(new QPushButton(QStringLiteral("Löschen"), GroupBox1), "Button1", {168, 176, 73, 25});
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    pressOnEnter(Button1);
    Button2 = place(new QPushButton(QStringLiteral("Speichern"), GroupBox1), "Button2",
                    {256, 176, 73, 25});
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    pressOnEnter(Button2);

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    Label1 = named(makeLabel(GroupBox1, {168, 48, 161, 17}, QStringLiteral("Wort"), arialBold,
                             kBlack, centred),
                   "Label1");
    Label2 = named(makeLabel(GroupBox1, {168, 112, 161, 17}, QStringLiteral("Hinweis"), arialBold,
                             kBlack, centred),
                   "Label2");
    Label3 = named(makeLabel(GroupBox1, {24, 24, 121, 17}, QStringLiteral("Wortliste"), windowFont,
                             kBlack, Qt::AlignLeft | Qt::AlignVCenter),
                   "Label3");
    // The fields and the list are read by the labels above them.
    nameAfterLabel(Edit1, Label1);
    nameAfterLabel(Edit2, Label2);
    nameAfterLabel(ListBox1, Label3);

    GroupBox2 = place(new QGroupBox(QStringLiteral("Buchstaben-Hilfe"), this), "GroupBox2",
                      {8, 256, 169, 105});
    RadioButton1 = place(new QRadioButton(QStringLiteral("Zufällig"), GroupBox2), "RadioButton1",
                         {24, 32, 97, 25});
    RadioButton2 = place(new QRadioButton(QStringLiteral("In Reihenfolge"), GroupBox2),
                         "RadioButton2", {24, 56, 97, 25});
    RadioButton1->setChecked(true);

    GroupBox3 = place(new QGroupBox(QStringLiteral("Sortierung der Buchstaben"), this), "GroupBox3",
                      {192, 256, 169, 105});
    RadioButton3 = place(new QRadioButton(QStringLiteral("keine"), GroupBox3), "RadioButton3",
                         {24, 32, 113, 25});
    RadioButton4 = place(new QRadioButton(QStringLiteral("Alphabetisch"), GroupBox3),
                         "RadioButton4", {24, 56, 113, 25});
    RadioButton3->setChecked(true);
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        widenToFit(button, button->sizeHint().width());

    Button3 = place(new QPushButton(QStringLiteral("OK"), this), "Button3", {152, 376, 65, 33});
    Button3->setFont(pixelFont(kSansSerif, 13, true));
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    pressOnEnter(Button3);

    setTabOrder(Edit1, ListBox1);
    setTabOrder(ListBox1, Edit2);
    setTabOrder(Edit2, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, RadioButton3);
    setTabOrder(RadioButton3, RadioButton4);
    setTabOrder(RadioButton4, Button3);
}

void TForm4::openWindow() {
    // After a failed write the table in memory is newer than the file, and reading the file again
    // would throw the player's changes away.
    if (!state_.WordTableUnsaved)
        ReadWordFile(state_.WordTable, state_.ExeDir);
    // The options have a flag of their own, so a failed write of one file does not keep the other
    // from being reread.
    if (!state_.SettingsUnsaved)
        ReadSettingsFile(state_.GameSettings, state_.ExeDir);
    Label1->setCaption(kSearchCaption);
    showWords(QByteArray());
    showWordCount();
    // Any mode other than kHelpAtRandomPlaces shows as "In Reihenfolge", and "OK" then stores that
    // choice. The letter order below falls back to "keine" in the same way.
    if (state_.GameSettings.HelpMode == kHelpAtRandomPlaces)
        RadioButton1->setChecked(true);
    else
        RadioButton2->setChecked(true);
    if (state_.GameSettings.LetterOrder == kLettersAlphabetical)
        RadioButton4->setChecked(true);
    else
        RadioButton3->setChecked(true);
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        widenToFit(button, button->sizeHint().width());
    // Clearing the fields starts no search, because Filtern() hangs on key releases and not on
    // text changes.
    Edit1->clear();
    Edit2->clear();

    centreOnScreen(this);
    // Disables the main window and shows this one as its transient, so that a click on the
    // locked main window cannot bury the settings.
    showLockingMainWindow(this, mainWindow_);
    Edit1->setFocus();
}

// Stores the options and closes the window; closeEvent() takes this way too. A failed write does
// not keep the window open: the choice stays in GameSettings for the running program.
void TForm4::Button3Click() {
    cues_.PlayCue(Cue::Button);
    GameSettings& settings = state_.GameSettings;
    if (RadioButton1->isChecked())
        settings.HelpMode = kHelpAtRandomPlaces;
    if (RadioButton2->isChecked())
        settings.HelpMode = kHelpInOrder;
    if (RadioButton3->isChecked())
        settings.LetterOrder = kLettersScrambled;
    if (RadioButton4->isChecked())
        settings.LetterOrder = kLettersAlphabetical;
    // Set anew on each pass, so a later write that succeeds clears the flag and lets openWindow()
    // read the file again.
    state_.SettingsUnsaved = !WriteSettingsFile(settings, state_.ExeDir);
    if (state_.SettingsUnsaved)
        dialogs_.inform(kSettingsNotSaved);
    // Unlocked before hide(), so that the main window can already take the focus when this one
    // disappears. The QPointer reads as null once the main window has been destroyed.
    if (mainWindow_)
        mainWindow_->setEnabled(true);
    hide();
}

// Button3Click() hides the window, so the isVisible() test also keeps a close of the hidden window
// from playing the cue and saving a second time.
void TForm4::closeEvent(QCloseEvent* event) {
    // "OK" is the only way out the window offers, but the window manager (Alt+F4) can
    // still close it. Leaving the main window disabled would lock the game, and dropping
    // the options silently would surprise the player, so a close counts as "OK".
    if (isVisible())
        Button3Click();
    event->accept();
}

void TForm4::hideEvent(QHideEvent* event) {
    releaseMainWindowOnHide(this, event, mainWindow_);
    QWidget::hideEvent(event);
}

// Searches on the release of a key, because by then the field has handled the press and its text
// holds the new character. The base class returns false, so the field still gets the event itself.
bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A held key repeats its press, not its release; search once it is let go.
        if (!key->isAutoRepeat())
            Filtern(key->key());
    }
    return QWidget::eventFilter(watched, event);
}

// The table holds Windows-1252 bytes, so search and save both compare the field's text in this
// form.
QByteArray TForm4::wordFieldBytes() const {
    return toWindows1252(Edit1->text());
}

// Brings the list, the caption and the hint in line with the word field after a key release. The
// order matters: the text is adjusted first, then the list is rebuilt from it, and the count of
// the new list decides the rest.
void TForm4::Filtern(int key) {
    // Replaces the whole field, not just the last character.
    if (key == Qt::Key_Space)
        Edit1->setText(QStringLiteral("?"));
    const QByteArray typed = wordFieldBytes();
    // Only a lone first character is raised: "h" becomes "H", while in "Ha" the second letter
    // stays as typed.
    if (typed.size() == 1) {
        const QByteArray upper = upperCaseAsciiLetters(typed);
        if (upper != typed) // leaves a character Windows-1252 lacks on screen as typed
            Edit1->setText(fromWindows1252(upper));
    }
    ListeAnzeigen();
    setSearchState(words_->count() > 0);
    // The only match shows its hint at once, but the field keeps the typed text, and that is what
    // Button2Click() saves. With "Hau" typed and only "Haus" listed, saving adds "Hau" as a new
    // word.
    if (words_->count() == 1) {
        ListBox1->selectRow(0);
        // Entry numbers start at 1; 0 means the word is not in the table.
        const int entry = lookupWord(state_.WordTable, words_->word(0));
        showTextFromStart(Edit2, entry ? state_.WordTable[entry].Hint.text() : QString());
        return;
    }
    // Otherwise the hint of an earlier match would stay and be saved with a different word.
    Edit2->clear();
}

void TForm4::ListeAnzeigen() {
    showWords(wordFieldBytes());
}

// Replaces all rows, which drops the selection; a row has to be selected after this call, not
// before.
void TForm4::showWords(const QByteArray& prefix) {
    words_->setWords(sortedWords_.withPrefix(state_.WordTable, prefix));
}

// Counts the rows listed, not the table, so callers list every word first. Filtern() leaves the
// caption alone, and the total stays on display during a search.
void TForm4::showWordCount() {
    const QString caption = QStringLiteral("Wortliste (%1 Einträge)").arg(words_->count());
    widenToFit(Label3, Label3->fontMetrics().horizontalAdvance(caption) + 1);
    Label3->setCaption(caption);
}

// "Neues Wort" in blue means that no stored word begins with the text. A new word that begins a
// stored one still counts as a search.
void TForm4::setSearchState(bool anyMatch) {
    Label1->setCaption(anyMatch ? kSearchCaption : kNewWordCaption);
    setTextColour(Edit1, anyMatch ? kBlack : kBlue);
}

// Copies the chosen word and its hint into the fields. The list is not filtered by the new text,
// so the other rows stay in reach.
void TForm4::Wortwahl() {
    const int row = ListBox1->selectedRow();
    if (row < 0)
        return;
    const int entry = lookupWord(state_.WordTable, words_->word(row));
    if (entry == 0)
        return;
    showTextFromStart(Edit1, state_.WordTable[entry].Word.text());
    showTextFromStart(Edit2, state_.WordTable[entry].Hint.text());
}

void TForm4::Button2Click() {
    cues_.PlayCue(Cue::Button);
    const QByteArray word = wordFieldBytes();
    const SavePlan plan = planSave(state_.WordTable, word);
    // Only a new word is refused: a word already in the list keeps its entry, and its hint
    // may still be mended.
    const QString withoutTile = charactersWithoutTile(Edit1->text());
    if (plan.kind != SavePlan::ReplaceHint && !withoutTile.isEmpty()) {
        // Nothing is stored and both fields keep their text, so the player only has to
        // mend the word.
        dialogs_.inform(noTileNotice(withoutTile));
        return;
    }
    if (plan.kind == SavePlan::TableFull) {
        // Nothing is stored and both fields keep their text, so the player can delete a
        // word and save again without typing it anew.
        dialogs_.inform(kTableFullNotice);
        return;
    }
    if (plan.adviseShortWord)
        dialogs_.inform(kShortWordAdvice);
    storeEntry(state_.WordTable[plan.entry], word, toWindows1252(Edit2->text()));
    saveWordList();
    Edit1->clear();
    Edit2->clear();
    ListeAnzeigen();
    showWordCount();
}

// Deletes the word selected in the list, whatever the word field says. Without a selection nothing
// happens, not even the cue.
void TForm4::Button1Click() {
    const int row = ListBox1->selectedRow();
    if (row < 0)
        return;
    // A copy, because the model's rows are replaced further down.
    const QByteArray word = words_->word(row);
    cues_.PlayCue(Cue::MenuItem);
    if (!dialogs_.ask(kDeleteQuestion))
        return;
    // Later entries move up to close the gap, so entry numbers found before this call no longer
    // hold.
    deleteWord(state_.WordTable, word);
    Edit1->clear();
    Edit2->clear();
    ListeAnzeigen();
    showWordCount();
    saveWordList();
}

// The whole table is passed each time, so a write that succeeds also covers changes an earlier one
// failed to store, and the flag may be cleared.
void TForm4::saveWordList() {
    state_.WordTableUnsaved = !WriteWordFile(state_.WordTable, state_.ExeDir);
    if (state_.WordTableUnsaved)
        dialogs_.inform(kWordFileNotSaved);
}
