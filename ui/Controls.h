// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "Look.h"

class QMouseEvent;
class QPainter;

// The thin layer between the game and Qt: controls that behave like the ones the game
// was designed with. Every control takes its mouse events and lets none reach its parent,
// so the window's own handlers run only over the bare window surface.

// Enables or disables a control. A disabled control also lets the mouse through to
// whatever lies beneath it.
void setControlEnabled(QWidget* control, bool enabled);

enum class Bevel { None, Lowered, Raised };

// Draws a bevel of the given width along the inside edges of rect, light above and left
// when raised and below and right when lowered, and shrinks rect by that width.
void drawBevel(QPainter& painter, QRect& rect, Bevel bevel, int width);

class MouseControl : public QWidget {
    Q_OBJECT

  public:
    explicit MouseControl(QWidget* parent);

    // What a screen reader reads in place of the caption (a tile's letter and place); empty:
    // the caption. Setting it tells nothing; true when it changed.
    const QString& spokenName() const { return spokenName_; }
    bool setSpokenName(const QString& name);

  signals:
    void clicked();             // the left button pressed and released here
    void mouseMoved(QPoint at); // in the control's coordinates
    void mouseReleased(Qt::MouseButton button);

  protected:
    // Tells a screen reader that the shown caption changed, as Qt's labels do, unless the
    // control is read by a name of its own.
    void announceCaptionChange();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    bool leftPressed_ = false;
    QString spokenName_;
};

// A panel with bevels and a centred caption.
class TPanel : public MouseControl {
    Q_OBJECT

  public:
    explicit TPanel(QWidget* parent);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    QColor Color = Look::kButtonFace;
    QColor FontColor = Look::kBlack;
    Bevel BevelOuter = Bevel::Raised;
    Bevel BevelInner = Bevel::None;
    int BevelWidth = 1;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

// A picture; transparent pictures let their key colour show what lies beneath.
class TPicture : public MouseControl {
    Q_OBJECT

  public:
    explicit TPicture(QWidget* parent);
    void setPicture(const QPixmap& picture);
    // A picture that is still being made: asked for when it is first needed, at the latest
    // by the first paint.
    void setPicture(std::function<QPixmap()> later);
    const QPixmap& Picture();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
    std::function<QPixmap()> later_;
};

// A label of fixed size with a transparent background.
class TLabel : public MouseControl {
    Q_OBJECT

  public:
    explicit TLabel(QWidget* parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    QColor FontColor = Look::kBlack;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;

  signals:
    void captionChanged(const QString& caption);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

// The windows' controls are made by these few factories, and named by the names the
// windows' design gives them; the tests find them by those names.

// Gives a control its name.
template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// Gives a control its name and its place on its parent.
template <typename Control>
Control* place(Control* control, const char* name, const QRect& geometry) {
    named(control, name)->setGeometry(geometry);
    return control;
}

// A label with its place, text, font, colour and alignment.
TLabel* makeLabel(QWidget* parent, const QRect& geometry, const QString& caption, const QFont& font,
                  const QColor& color, Qt::Alignment alignment);

// A panel with its place, face colour and bevels.
TPanel* makePanel(QWidget* parent, const QRect& geometry, const QColor& color,
                  Bevel outer = Bevel::Raised, Bevel inner = Bevel::None);

// Paints a window's or a control's background in a colour.
void fillBackground(QWidget* widget, const QColor& color);

// Sets the colour a control writes its text in (the role: Text for edits and lists,
// ButtonText for buttons, WindowText for a window).
void setTextColour(QWidget* control, const QColor& color,
                   QPalette::ColorRole role = QPalette::Text);

// Moves a window to the middle of the primary screen's free area; one larger than that area
// keeps its top-left corner (with the frame's title bar) inside it.
void centreOnScreen(QWidget* window);

// A font by character height in pixels.
QFont pixelFont(const QString& family, int pixelHeight, bool bold, bool italic = false);
