// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing with the keyboard: a typed letter carries the leftmost tile at home that shows it
// into the leftmost free slot, Backspace sends the last placed tile home, Escape sends the
// carried tile home, and F10 or the context-menu key opens the menu as "Menü" does. Every
// move runs the mouse's own steps, so cues, slot tags and the word check are the same.
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "BoardGeometry.h"
#include "Controls.h"
#include "LetterIndex.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"

namespace {

// The letter a typed character stands for, in either case; kNoLetter for any other letter.
int letterOfCharacter(QChar c) {
    const char16_t u = c.toUpper().unicode();
    if (u >= u'A' && u <= u'Z')
        return u - u'A';
    switch (u) {
    case u'\u00C4':
        return 26; // Ä
    case u'\u00D6':
        return 27; // Ö
    case u'\u00DC':
        return 28; // Ü
    default:
        return kNoLetter;
    }
}

// The character of a letter key that came without text (Qt numbers them like the capital).
QString textOfLetterKey(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || key == Qt::Key_Adiaeresis ||
        key == Qt::Key_Odiaeresis || key == Qt::Key_Udiaeresis)
        return QString(QChar(char16_t(key)));
    return {};
}

} // namespace

// Tile keys work during a round only: not on the welcome screen, not in the game end's
// pause, and not while a box or another window holds the main window.
bool TForm1::tileKeysWork() const {
    return isEnabled() && !IntroTimer->Enabled() && !gameEnding_ && state_.CurrentWord > 0 &&
           QApplication::activeModalWidget() == nullptr;
}

void TForm1::TypeLetter(int letterIndex) {
    if (!tileKeysWork() || state_.PickedTile > 0)
        return;
    int column = 0;
    for (int c = 1; c <= Board::kColumns && column == 0; ++c) {
        const TPanel* tile = TilePanels[c];
        if (letterIndex != kNoLetter && tile->Tag == letterIndex && tile->parentWidget() == this &&
            !tile->isHidden())
            column = c;
    }
    int slot = 0;
    for (int s = 1; s <= Board::kColumns && slot == 0; ++s) {
        const TPanel* candidate = SlotPanels[s];
        if (candidate->isHidden() || candidate->Tag != kNoLetter || Timer1[s]->Enabled())
            continue;
        bool holdsTile = false;
        for (int c = 1; c <= Board::kColumns; ++c)
            holdsTile = holdsTile || TilePanels[c]->parentWidget() == candidate;
        if (!holdsTile)
            slot = s;
    }
    if (column == 0 || slot == 0) {
        PlayCue(Cue::KeyRefused);
        return;
    }
    LetterClick(TileImages[column]); // pick up
    Absetzen(SlotPanels[slot]);      // snap into the slot
    LetterClick(SlotPanels[slot]);   // put down; the word check follows
}

void TForm1::TakeBackLastTile() {
    if (!tileKeysWork() || state_.PickedTile > 0)
        return;
    for (int s = Board::kColumns; s >= 1; --s) {
        if (SlotPanels[s]->isHidden())
            continue;
        for (int c = 1; c <= Board::kColumns; ++c) {
            if (TilePanels[c]->parentWidget() == SlotPanels[s]) {
                LetterClick(TileImages[c]); // lift: the slot is released 500 ms later
                Reset(Qt::RightButton);     // and home
                return;
            }
        }
    }
    PlayCue(Cue::KeyRefused); // no tile lies in a slot
}

void TForm1::SendCarriedTileHome() {
    if (!tileKeysWork() || state_.PickedTile == 0)
        return;
    Reset(Qt::RightButton);
}

void TForm1::typeText(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter())
            TypeLetter(letterOfCharacter(c));
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool commandHeld =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    if (!commandHeld && (key == Qt::Key_F10 || key == Qt::Key_Menu)) {
        Button1Click();
        return;
    }
    if (!commandHeld && key == Qt::Key_Backspace) {
        TakeBackLastTile();
        return;
    }
    if (!commandHeld && key == Qt::Key_Escape) {
        SendCarriedTileHome();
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
