// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

class QWidget;
class TLabel;

// What a screen reader reads of the windows, through Qt's accessibility (AT-SPI on Linux).
// The game's own controls paint their texts themselves, so Qt alone would offer them as
// nameless panes. The interfaces installed here read their captions with fitting roles, leave
// decoration out, and let a grid of cells read as a table and a row of controls as a list.
// Nothing of this shows on screen.

// Lets Qt make the interfaces of the game's controls. Call it before the first window is
// made: Qt keeps the interface it made first for a control.
void installAccessibility();

// Leaves a control that only decorates (a background picture, a frame) out of what a screen
// reader reads.
void markAsDecoration(QWidget* control);

// A control without a caption of its own (an edit field, a list) is read by the caption of the
// label that stands for it, also after the label's caption changes.
void nameAfterLabel(QWidget* control, TLabel* label);

// Controls of one window that a screen reader walks as a table called name: the column
// headers, then the rows of cells, each reading its caption. All of them lie directly on the
// same window.
void describeTable(const QString& name, const QList<QWidget*>& headers,
                   const QList<QList<QWidget*>>& rows);

// Controls a screen reader walks as one list called name, in the order given (a row of the
// board, left to right), wherever on their window they lie at the moment.
void describeRow(const QString& name, const QList<QWidget*>& controls);

// Gives a control the role a screen reader tells it by, where its kind does not say it (a
// panel that is the window's status line).
void setSpokenRole(QWidget* control, QAccessible::Role role);

// When a screen reader hears of a new name: when it differs from the last one, now (a text
// shown anew), or only when it next reads the control.
enum class Announce { IfChanged, Now, Quietly };

// Sets the name a screen reader reads for a control in place of its caption. Qt's own
// controls announce every change of their name.
void setSpokenName(QWidget* control, const QString& name, Announce announce = Announce::IfChanged);
