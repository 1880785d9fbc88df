// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QWidget;
class SoundSwitch;

// Ctrl+M in any of the game's windows switches all sound off and on. The choice is kept
// for the player in a settings file of its own, and the main window's title shows it.
class SoundMuting : public QObject {
    Q_OBJECT

  public:
    // Applies the choice kept in preferencesFile (an INI file) to the sound at once, so
    // that nothing is heard before the windows exist.
    SoundMuting(SoundSwitch& sound, QString preferencesFile);
    // The window whose title shows the choice; its title as it is now is the title with
    // the sound on.
    void setMainWindow(QWidget* mainWindow);

    bool muted() const { return muted_; }
    // Switches the sound off or on and remembers the choice.
    void toggle();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void apply(bool muted);

    void showInTitle();

    QWidget* mainWindow_ = nullptr;
    SoundSwitch& sound_;
    QString preferencesFile_;
    QString title_; // the main window's own title, shown while the sound is on
    bool muted_ = false;
};
