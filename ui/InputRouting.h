// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QLineEdit;
class QString;
class QWidget;

// Keyboard and mouse habits of the toolkit the game was designed with, where Qt's differ.

// A focused button is pressed by Enter and Return as by Space. Qt's push buttons outside a
// dialog ignore both keys.
void pressOnEnter(QAbstractButton* button);

// Puts a text into an edit field so that it shows from its first character, with the text
// cursor in front of it; Qt's setText leaves the cursor behind the text and shows the end
// of a text too long for the field.
void showTextFromStart(QLineEdit* field, const QString& text);

// Delivers a right-button release inside the window to the control under the pointer (or
// to the window's own surface), as the original platform does. Qt sends every release to
// the control that took the press. The router lives as long as the window.
class RightReleaseRouter : public QObject {
  public:
    explicit RightReleaseRouter(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> window_;
    bool routing_ = false;
};
