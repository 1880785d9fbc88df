// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

// Every button of the boxes looks alike: a text without the style's icon.
QPushButton* addPlainButton(QMessageBox& box, const QString& text, QMessageBox::ButtonRole role) {
    QPushButton* button = box.addButton(text, role);
    button->setIcon(QIcon());
    return button;
}

// Shows the box modal over its owner, then gives the focus back to the control that had it,
// rather than leaving it to whichever window the window manager activates next (perhaps a
// locked main window).
void showModal(QMessageBox& box) {
    const QPointer<QWidget> hadFocus = QApplication::focusWidget();
    box.exec();
    if (hadFocus && hadFocus->isVisible() && hadFocus->isEnabled()) {
        hadFocus->activateWindow();
        hadFocus->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace

bool MessageBoxes::ask(const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigung"), text,
                    QMessageBox::NoButton, owner_);
    QPushButton* yes = addPlainButton(box, QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* no = addPlainButton(box, QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    showModal(box);
    return box.clickedButton() == yes;
}

void MessageBoxes::inform(const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text,
                    QMessageBox::NoButton, owner_);
    QPushButton* ok = addPlainButton(box, QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    showModal(box);
}

void MessageBoxes::error(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::NoButton,
                    owner_);
    QPushButton* ok = addPlainButton(box, QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    showModal(box);
}
