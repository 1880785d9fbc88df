// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing with the keyboard: the keys and what they stand for. A typed letter carries a tile
// into a slot, Backspace sends the last placed tile home and Escape the carried tile, by the
// game's keyboard rules (Game::typeLetter, takeBackLastTile, sendCarriedTileHome), which take
// the mouse's own steps, so cues, slot tags and the word check are the same. F10 or the
// context-menu key opens the menu as "Menü" does; F2 speaks the round's state through the
// screen reader.
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "PlayableWord.h"
#include "TForm1.h"

namespace {

// The character of a letter key that came without text (Qt numbers them like the capital).
QString textOfLetterKey(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || key == Qt::Key_Adiaeresis ||
        key == Qt::Key_Odiaeresis || key == Qt::Key_Udiaeresis)
        return QString(QChar(char16_t(key)));
    return {};
}

} // namespace

// Tile keys reach the board unless a box or another window holds the main window; the game
// lets them work during a round only.
bool TForm1::keysReachBoard() const {
    return isEnabled() && QApplication::activeModalWidget() == nullptr;
}

void TForm1::openMenuByKey() {
    Button1Click();
    // A player who opened the menu with a key goes on with keys: with an item already active,
    // Return chooses it, as it does in a menu bar's menu. A click leaves the menu as it was.
    const QList<QAction*> items = PopupMenu1->actions();
    const auto first = std::find_if(items.begin(), items.end(), [](const QAction* item) {
        return item->isVisible() && item->isEnabled() && !item->isSeparator();
    });
    if (first != items.end())
        PopupMenu1->setActiveAction(*first);
}

void TForm1::tellRoundState() {
    if (!keysReachBoard() || !announcements_.tellRoundState())
        PlayCue(Cue::KeyRefused); // no round to tell of
}

void TForm1::typeText(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter() && keysReachBoard())
            game_.typeLetter(letterOfTypedCharacter(c));
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool commandHeld =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    if (!commandHeld && (key == Qt::Key_F10 || key == Qt::Key_Menu)) {
        openMenuByKey();
        return;
    }
    if (!commandHeld && key == Qt::Key_Backspace) {
        if (keysReachBoard())
            game_.takeBackLastTile();
        return;
    }
    if (!commandHeld && key == Qt::Key_Escape) {
        if (keysReachBoard())
            game_.sendCarriedTileHome();
        return;
    }
    if (!commandHeld && key == Qt::Key_F2) {
        tellRoundState();
        return;
    }
    QString text = event->text();
    if (text.isEmpty())
        text = textOfLetterKey(key);
    if (!commandHeld &&
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) {
        typeText(text);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Letters composed from a dead key or a compose sequence come as committed text.
void TForm1::inputMethodEvent(QInputMethodEvent* event) {
    typeText(event->commitString());
    event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Button1 && event->type() == QEvent::InputMethod) {
        inputMethodEvent(static_cast<QInputMethodEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
