// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPointer>
#include <QWidget>
#include <functional>

class CuePlayer;
class Dialogs;
class QLineEdit;
class QPushButton;
class TLabel;
class TPanel;
struct GameState;

// The new-record dialog: takes the name of a player whose score enters the high-score
// table. Borderless, 392 x 199, centred; the main window stays disabled while it is open.
class TForm2 : public QWidget {
    Q_OBJECT

  public:
    // mainWindow is disabled while the dialog is open; dialogs tells of a table that could
    // not be saved; today gives the date text to store (todayAsShortDate when left empty).
    TForm2(GameState& state, CuePlayer& cues, Dialogs& dialogs, QWidget* mainWindow,
           std::function<QByteArray()> today = {});

    // Opens the dialog for the game's Score and returns at once; the name typed last
    // time stays in the edit.
    void Eintragen();
    // OK is enabled exactly while the edit holds text, from the first change on.
    void Freigabe();
    // Stores name, date and Score, rewrites Rekorde.dat, closes and unlocks the main window.
    void Button1Click();

    TPanel* Panel1;       // the dialog's framed face, holding the rest
    TLabel* Label1;       // "Neuer Rekord"
    TLabel* Label2;       // "Bitte gib Deinen Namen ein:"
    QLineEdit* Edit1;     // the record holder's name, at most 10 characters
    QPushButton* Button1; // "OK": stores the record

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    GameState& state_;
    CuePlayer& cues_;
    Dialogs& dialogs_;
    QPointer<QWidget> mainWindow_;
    std::function<QByteArray()> today_;
};
