// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Controls.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <utility>

// Gives the game's own painted controls their mouse handling, bevels, captions and pictures, and
// offers helpers that make, colour and place widgets. MouseControl turns Qt's mouse events into
// signals, and the panel, picture and label add their own state and painting to it. A new caption
// goes through a setter, which stores it, asks for a repaint and then tells a screen reader
// through the base class. The public colour, bevel and alignment fields ask for no repaint, so a
// change to one after the control is shown needs an update() by the caller.
void setControlEnabled(QWidget* control, bool enabled) {
    control->setEnabled(enabled);
    control->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

MouseControl::MouseControl(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is held, and mouseMoved would stay
    // silent while the pointer merely hovers.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
}

void MouseControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    event->accept();
}

void MouseControl::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event); // the second click of a double click is a click too
}

void MouseControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Read before the flag is cleared below. The position is rounded first: in a control 40 pixels
    // wide a release at x 39.4 counts as 39 and clicks, one at 39.6 counts as 40 and lies outside.
    const bool click = event->button() == Qt::LeftButton && leftPressed_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    // Sent for any button, inside the control or not, and before clicked. The press is already
    // forgotten here, so a handler that runs its own event loop starts from a clean state.
    emit mouseReleased(event->button());
    if (click)
        emit clicked();
}

void MouseControl::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved(event->position().toPoint());
}

void drawBevel(QPainter& painter, QRect& rect, Bevel bevel, int width) {
    if (bevel == Bevel::None)
        return;
    const QColor& light = bevel == Bevel::Raised ? Look::kBevelLight : Look::kBevelDark;
    const QColor& dark = bevel == Bevel::Raised ? Look::kBevelDark : Look::kBevelLight;
    // Each pass draws a ring one pixel wide and steps inwards, so a 20 x 10 rect with width 2
    // comes back as 16 x 6. The second pair of lines is drawn over the first and owns the
    // top-right and bottom-left corner pixels.
    for (int i = 0; i < width; ++i) {
        painter.setPen(light);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
}

bool MouseControl::setSpokenName(const QString& name) {
    if (name == spokenName_)
        return false;
    spokenName_ = name;
    return true;
}

void MouseControl::announceCaptionChange() {
    // With an accessible name or a spoken name set, the caption is not what is read, so its change
    // is no change of name.
    if (!QAccessible::isActive() || !accessibleName().isEmpty() || !spokenName_.isEmpty())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

TPanel::TPanel(QWidget* parent) : MouseControl(parent) {}

void TPanel::setCaption(const QString& caption) {
    // An equal caption costs no repaint and is not announced a second time.
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    announceCaptionChange();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Color);
    QRect inner = rect();
    drawBevel(painter, inner, BevelOuter, BevelWidth);
    // The first call has shrunk inner, so this bevel lies directly within the outer one; with no
    // outer bevel it starts at the edge.
    drawBevel(painter, inner, BevelInner, BevelWidth);
    if (!caption_.isEmpty()) {
        painter.setPen(FontColor);
        painter.setFont(font());
        // Centred on the whole panel and not on inner, so the bevels do not shift the text.
        painter.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

TPicture::TPicture(QWidget* parent) : MouseControl(parent) {}

void TPicture::setPicture(const QPixmap& picture) {
    // Drops a maker still pending, which would otherwise replace this picture at the next paint.
    later_ = {};
    picture_ = picture;
    update();
}

void TPicture::setPicture(std::function<QPixmap()> later) {
    picture_ = {};
    later_ = std::move(later);
    update();
}

const QPixmap& TPicture::Picture() {
    // The exchange empties later_ before the maker runs, so it runs once, and a call of Picture()
    // from within it returns the empty picture instead of starting it again.
    if (later_)
        picture_ = std::exchange(later_, {})();
    return picture_;
}

void TPicture::paintEvent(QPaintEvent*) {
    const QPixmap& picture = Picture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

TLabel::TLabel(QWidget* parent) : MouseControl(parent) {}

void TLabel::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    announceCaptionChange();
    // Comes last, so a listener that asks for Caption() already gets the new text; it is sent
    // whether or not a screen reader runs.
    emit captionChanged(caption_);
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(FontColor);
    painter.setFont(font());
    painter.drawText(rect(), static_cast<int>(Alignment), caption_);
}

TLabel* makeLabel(QWidget* parent, const QRect& geometry, const QString& caption, const QFont& font,
                  const QColor& color, Qt::Alignment alignment) {
    auto* label = new TLabel(parent);
    label->setGeometry(geometry);
    // Nobody can be connected to the new label yet, so this first caption reaches no
    // captionChanged listener.
    label->setCaption(caption);
    label->setFont(font);
    label->FontColor = color;
    label->Alignment = alignment;
    return label;
}

TPanel* makePanel(QWidget* parent, const QRect& geometry, const QColor& color, Bevel outer,
                  Bevel inner) {
    auto* panel = new TPanel(parent);
    panel->setGeometry(geometry);
    panel->Color = color;
    panel->BevelOuter = outer;
    panel->BevelInner = inner;
    return panel;
}

void fillBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // A child widget does not fill its background from the palette unless told to; the colour
    // alone would not show.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* control, const QColor& color, QPalette::ColorRole role) {
    QPalette palette = control->palette();
    palette.setColor(role, color);
    control->setPalette(palette);
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // For a free area of 1920 x 1040 at (0, 0) and a window of 800 x 600 this is (959, 519) -
    // (399, 299) = (560, 220). A window of 2000 x 1200 gives (-40, -80), which is outside the area
    // and ends at (0, 0) below.
    const QPoint centred = available.center() - window->rect().center();
    if (available.contains(centred)) {
        // The window's own area is centred; a frame the window manager adds goes around it.
        window->setGeometry(QRect(centred, window->size()));
        return;
    }
    // Larger than the free area: its top-left corner goes no further up or left than the
    // area's. move() places the outer corner, so the window manager keeps a title bar (the
    // only handle to move the window by) on the screen, and the part cut off is below.
    window->move(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
}

QFont pixelFont(const QString& family, int pixelHeight, bool bold, bool italic) {
    QFont font(family);
    // A size in pixels, unlike one in points, does not change with the screen's DPI, so texts keep
    // fitting geometries given in pixels.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
