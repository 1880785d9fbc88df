// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include "WordList.h"

class CuePlayer;
class Dialogs;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TLabel;
class WordListModel;
class WordListView;
struct GameState;

// The settings window: the word editor and the two game options. 376 x 424, centred;
// the main window stays disabled while it is open. It is a top-level window of its own,
// so disabling the main window does not disable it too.
class TForm4 : public QWidget {
    Q_OBJECT

  public:
    TForm4(GameState& state, CuePlayer& cues, Dialogs& dialogs, QWidget* mainWindow);
    ~TForm4() override;

    // Reads both files, fills the list and the options, disables the main window and
    // shows the window. The main window plays the cue before it calls this.
    void openWindow();
    void Button3Click(); // "OK"

    // Word editor
    void Filtern(int key); // "filter", after each key in Edit1 (key: the released Qt key)
    void ListeAnzeigen();  // "show list": the words that begin with Edit1's text
    void Wortwahl();       // "word choice": a chosen row's word and hint into the fields
    void Button1Click();   // "Löschen"
    void Button2Click();   // "Speichern"

    QGroupBox* GroupBox1;       // "Worteditor"
    TLabel* Label3;             // "Wortliste (… Einträge)", above the list
    WordListView* ListBox1;     // the words, sorted
    TLabel* Label1;             // "Wort suchen" or "Neues Wort", above Edit1
    QLineEdit* Edit1;           // the word: searched, added or changed
    TLabel* Label2;             // "Hinweis", above Edit2
    QLineEdit* Edit2;           // the word's hint
    QPushButton* Button1;       // "Löschen": deletes the word
    QPushButton* Button2;       // "Speichern": saves the word and hint
    QGroupBox* GroupBox2;       // "Buchstaben-Hilfe": where bought letters appear
    QRadioButton* RadioButton1; // "Zufällig"
    QRadioButton* RadioButton2; // "In Reihenfolge"
    QGroupBox* GroupBox3;       // "Sortierung der Buchstaben": how the tiles are laid out
    QRadioButton* RadioButton3; // "keine" (scrambled)
    QRadioButton* RadioButton4; // "Alphabetisch"
    QPushButton* Button3;       // "OK": saves the options and closes

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void createControls();
    void showWords(const QByteArray& prefix);
    void showWordCount();
    void setSearchState(bool anyMatch);
    QByteArray wordFieldBytes() const;
    void saveWordList();

    GameState& state_;
    CuePlayer& cues_;
    Dialogs& dialogs_;
    QPointer<QWidget> mainWindow_;
    WordListModel* words_;
    SortedWords sortedWords_;
};
