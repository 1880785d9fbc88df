#pragma once

#include <QObject>
#include <QString>

class QWidget;
class SoundSwitch;

// Ctrl+M in any of the game's windows switches all sound off and on. The choice is kept
// for the player in a settings file of its own, and the main window's title shows it.
class SoundMuting : public QObject {
  public:
    // preferencesFile: the INI file that keeps the choice across starts.
    SoundMuting(QWidget& mainWindow, SoundSwitch& sound, QString preferencesFile);

    bool Muted() const { return muted_; }
    // Switches the sound off or on and remembers the choice.
    void Toggle();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void apply(bool muted);

    QWidget& mainWindow_;
    SoundSwitch& sound_;
    QString preferencesFile_;
    QString title_; // the main window's own title, shown while the sound is on
    bool muted_ = false;
};
