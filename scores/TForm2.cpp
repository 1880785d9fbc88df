// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm2.h"

#include <QLineEdit>
#include <QPushButton>

#include "Accessibility.h"
#include "Controls.h"
#include "Dialogs.h"
#include "GameState.h"
#include "InputRouting.h"
#include "SecondaryWindow.h"
#include "ShortDate.h"
#include "SoundPlayers.h"
#include "Windows1252.h"

using namespace Look;

namespace {

// A record that did not reach the disk lasts only until the program ends: the player must
// know, as the settings window tells of its own failed saves.
const QString kScoreFileNotSaved =
    QStringLiteral("Die Bestenliste konnte nicht in „Rekorde.dat“ gespeichert werden.\n"
                   "Der neue Rekord gilt nur, bis das Programm beendet wird.");

// Labels on the panel paint the panel's silver, which also hides the panel's own
// caption lying behind Label2 and Edit1.
TLabel* makeSilverLabel(QWidget* parent, const char* name, const QRect& geometry,
                        const QString& caption, const QFont& font, const QColor& color,
                        Qt::Alignment alignment) {
    TLabel* label = named(makeLabel(parent, geometry, caption, font, color, alignment), name);
    fillBackground(label, kSilver);
    return label;
}

} // namespace

TForm2::TForm2(GameState& state, CuePlayer& cues, Dialogs& dialogs, QWidget* mainWindow,
               std::function<QByteArray()> today)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint), state_(state), cues_(cues),
      dialogs_(dialogs), mainWindow_(mainWindow),
      today_(today ? std::move(today) : todayAsShortDate) {
    setObjectName(QStringLiteral("Form2"));
    setAccessibleName(QStringLiteral("Neuer Rekord")); // no title bar: named by its heading
    setFixedSize(392, 199);
    setFont(pixelFont(kSansSerif, 11, false));
    fillBackground(this, kButtonFace);
    centreOnScreen(this);

    // One pixel wider and two taller than the window, so the window cuts its right and
    // bottom bevel. It covers the whole window, so no button-face pixel is left to be
    // see-through and the window needs no colour key.
    Panel1 =
        named(makePanel(this, {0, 0, 393, 201}, kSilver, Bevel::None, Bevel::Raised), "Panel1");
    Panel1->BevelWidth = 2;
    Panel1->setCaption(QStringLiteral("Panel1"));

    Label1 = makeSilverLabel(Panel1, "Label1", {8, 16, 377, 49}, QStringLiteral("Neuer Rekord"),
                             pixelFont(kArial, 48, true), kGreen, Qt::AlignCenter);
    Label2 = makeSilverLabel(Panel1, "Label2", {120, 88, 153, 17},
                             QStringLiteral("Bitte gib Deinen Namen ein:"),
                             pixelFont(kArial, 11, true), kBlue, Qt::AlignLeft | Qt::AlignVCenter);

    Edit1 = place(new QLineEdit(Panel1), "Edit1", {120, 104, 153, 27});
    Edit1->setMaxLength(10);
    Edit1->setFont(pixelFont(kArial, 16, true));
    // A flat frame, light above and left, dark below and right: raised.
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(128, 0, 128); color: white;"
                                        " border-style: solid; border-width: 1px;"
                                        " border-color: white rgb(160, 160, 160)"
                                        " rgb(160, 160, 160) white; }"));
    Edit1->setAttribute(Qt::WA_NoMousePropagation);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Freigabe(); });
    nameAfterLabel(Edit1, Label2);

    Button1 = place(new QPushButton(QStringLiteral("OK"), Panel1), "Button1", {160, 144, 73, 33});
    Button1->setFont(pixelFont(kArial, 13, true));
    Button1->setAutoDefault(false); // Return in the edit must not press OK
    Button1->setDefault(false);
    Button1->setAttribute(Qt::WA_NoMousePropagation);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    pressOnEnter(Button1); // only the focused OK: Return in the edit still does nothing

    setTabOrder(Edit1, Button1);
}

void TForm2::Eintragen() {
    Button1->setEnabled(false);
    showLockingMainWindow(this, mainWindow_);
    Edit1->setFocus();
}

void TForm2::Freigabe() {
    if (!Edit1->text().isEmpty() && !Button1->isEnabled())
        Button1->setEnabled(true);
    if (Edit1->text().isEmpty())
        Button1->setEnabled(false);
}

void TForm2::Button1Click() {
    cues_.PlayCue(Cue::Button);
    // The date is the one on which OK is pressed, which may be after midnight.
    if (!InsertScore(state_.ScoreTable, toWindows1252(Edit1->text()), state_.Score, today_()))
        return; // no rank reached: the dialog stays open and the main window locked
    state_.ScoreTableUnsaved = !WriteScoreFile(state_.ScoreTable, state_.ExeDir);
    if (state_.ScoreTableUnsaved)
        dialogs_.inform(kScoreFileNotSaved);
    hide();
    if (mainWindow_)
        mainWindow_->setEnabled(true);
}

void TForm2::hideEvent(QHideEvent* event) {
    // Closed by any other way than OK: the record is not stored, but the game behind
    // must not stay locked.
    releaseMainWindowOnHide(this, event, mainWindow_);
    QWidget::hideEvent(event);
}
