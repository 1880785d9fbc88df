#pragma once

#include <QWidget>

class CuePlayer;
class Dialogs;
class QGroupBox;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class TLabel;
struct GameState;

// The settings window: the word editor and the two game options. 376 x 424, centred;
// the main window stays disabled while it is open.
class TForm4 : public QWidget {
public:
    TForm4(GameState& state, CuePlayer& cues, Dialogs& dialogs, QWidget* mainWindow);
    ~TForm4() override;

    // Reads both files, fills the list and the options, disables the main window and
    // shows the window. The main window plays the cue before it calls this.
    void openWindow();
    void Button3Click(); // "OK"

    // Word editor
    void Filtern(int key);
    void ListeAnzeigen();
    void Wortwahl();
    void Button1Click(); // "Löschen"
    void Button2Click(); // "Speichern"
};
