#pragma once

#include "Dialogs.h"

class QWidget;

// The German message boxes, shown modal over a window.
class MessageBoxes : public Dialogs {
  public:
    explicit MessageBoxes(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    bool ask(const QString& text) override;
    void inform(const QString& text) override;
    void error(const QString& text) override;

  private:
    QWidget* owner_;
};
