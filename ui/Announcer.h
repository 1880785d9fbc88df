// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QWidget>

// Says a text through the screen reader while the focus stays where it is. It is an object
// of the notification role on its window, with nothing to see and no mouse or keyboard
// input, shown again with each new text: a screen reader such as Orca speaks it as
// "notification …". Texts said during one turn of the event loop are spoken as one, as a
// screen reader cuts a notification off with the next.
class Announcer : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* window);

    void say(const QString& text);
    // What was spoken last (its accessible name).
    QString spoken() const { return accessibleName(); }

  signals:
    void saidAloud(const QString& text); // as it goes to the screen reader

  private:
    void speakWaiting();

    QStringList waiting_;
};
