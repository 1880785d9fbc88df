// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>

class CuePlayer;
class QPushButton;
class TBevel;
class TLabel;
class TPanel;
class TPicture;
struct GameState;

// The high-score window: rank, name, date and points of the ten best results.
// Borderless, 369 x 500, centred; the main window stays disabled while it is open.
class TForm3 : public QWidget {
    Q_OBJECT

  public:
    TForm3(GameState& state, CuePlayer& cues, QWidget* mainWindow);

    // Builds the 30 cells; run once by the constructor.
    void FormCreate();
    // Fills the cells from the ScoreTable as it is now and opens the window; returns at once.
    void HS_Anzeigen();
    // "Interessant": closes the window and unlocks the main window.
    void Button1Click();

    TPicture* Background; // the window's picture
    TLabel* Label1;       // "Bestenliste"
    TBevel* Bevel1;       // the frame around the window
    // Panel1 to Panel4: the column headers "Rang", "Name", "Datum", "Punkte"; Panel5 to
    // Panel14: the rank numbers (index 0 unused)
    std::array<TPanel*, 15> Panels{};
    QPushButton* Button1;                 // "Interessant": closes the window
    std::array<TPanel*, 31> ScoreCells{}; // name, date, points: 10 * column + rank; index 0 unused

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    GameState& state_;
    CuePlayer& cues_;
    QPointer<QWidget> mainWindow_;
};

// The yellow-to-blue background of the window, 375 x 500; the stored picture when the
// program has it, otherwise paintedHighScoreBackground().
QPixmap highScoreBackground();
// The same gradient made in code: row y has red = green = 255 (499 - y) / 499 and
// blue = 255 y / 499, rounded down.
QImage paintedHighScoreBackground();
