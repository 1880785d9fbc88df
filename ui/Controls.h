#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QMouseEvent;

// The thin layer between the game and Qt: controls that behave like the ones the game
// was designed with. Every control takes its mouse events and lets none reach its parent,
// so the window's own handlers run only over the bare window surface.

// Enables or disables a control. A disabled control also lets the mouse through to
// whatever lies beneath it.
void setControlEnabled(QWidget* control, bool enabled);

enum class Bevel { None, Lowered, Raised };

class MouseControl : public QWidget {
  public:
    explicit MouseControl(QWidget* parent);

    std::function<void()> OnClick; // left button pressed and released here
    std::function<void(QMouseEvent*)> OnMouseMove;
    std::function<void(QMouseEvent*)> OnMouseUp;
    int Tag = 0;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    bool leftPressed_ = false;
};

// A panel with bevels and a centred caption.
class TPanel : public MouseControl {
  public:
    explicit TPanel(QWidget* parent);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    QColor Color{0xF0, 0xF0, 0xF0};
    QColor FontColor = Qt::black;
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
  public:
    explicit TPicture(QWidget* parent);
    void setPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

// A label of fixed size with a transparent background.
class TLabel : public MouseControl {
  public:
    explicit TLabel(QWidget* parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    QColor FontColor = Qt::black;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

// A label with its place, text, font, colour and alignment.
TLabel* makeLabel(QWidget* parent, const QRect& geometry, const QString& caption, const QFont& font,
                  const QColor& color, Qt::Alignment alignment);

// A font by character height in pixels.
QFont pixelFont(const QString& family, int pixelHeight, bool bold, bool italic = false);
