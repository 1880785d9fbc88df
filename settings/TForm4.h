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
    void Filtern(int key); // key: the released Qt key
    void ListeAnzeigen();
    void Wortwahl();
    void Button1Click(); // "Löschen"
    void Button2Click(); // "Speichern"

    QGroupBox* GroupBox1;
    TLabel* Label3;
    WordListView* ListBox1;
    TLabel* Label1;
    QLineEdit* Edit1;
    TLabel* Label2;
    QLineEdit* Edit2;
    QPushButton* Button1;
    QPushButton* Button2;
    QGroupBox* GroupBox2;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QGroupBox* GroupBox3;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QPushButton* Button3;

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
