#pragma once

#include <QWidget>
#include <array>

class CuePlayer;
class QPushButton;
class TLabel;
class TPanel;
class TPicture;
struct GameState;

// The high-score window: rank, name, date and points of the ten best results.
// Borderless, 369 x 500, centred; the main window stays disabled while it is open.
class TForm3 : public QWidget {
public:
    TForm3(GameState& state, CuePlayer& cues, QWidget* mainWindow);

    void FormCreate();
    void HS_Anzeigen();
    void Button1Click();

    TPicture* Background;
    TLabel* Label1;
    std::array<TPanel*, 15> Panels{}; // Panel1 to Panel14, index 0 unused
    QPushButton* Button1;
    std::array<TPanel*, 31> ScoreCells{}; // 10 * column + rank; index 0 unused

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    GameState& state_;
    CuePlayer& cues_;
    QWidget* mainWindow_;
};
