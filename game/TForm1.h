// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "Cue.h"
#include "Cursors.h"
#include "GameState.h"

class CuePlayer;
class Dialogs;
class MusicPlayer;
class QAction;
class QListWidget;
class QMenu;
class QPushButton;
class RandomSource;
class TForm2;
class TForm3;
class TForm4;
class TLabel;
class TPanel;
class TPicture;
class VclTimer;

// The windows the main window opens. They belong to the main window, so the program makes
// them once the main window exists (or when first asked); a null window is left out (tests).
class OtherWindows {
  public:
    virtual ~OtherWindows() = default;
    virtual TForm2* newRecordDialog() = 0;
    virtual TForm3* highScoreWindow() = 0;
    virtual TForm4* settingsWindow() = 0;
};

// What the main window needs from outside: sound, message boxes, chance, the folder of the
// program (with its music), the folder that holds the data files, the other windows and the
// end of the program.
struct GameServices {
    CuePlayer& cues;
    MusicPlayer& music;
    Dialogs& dialogs;
    RandomSource& random;
    QString exeDir;                  // with its trailing separator
    QString dataDir;                 // the same, or empty for exeDir
    OtherWindows* windows = nullptr; // none: the menu items that open them do nothing
    std::function<void()> quit;      // ends the program; none: the application's quit
};

// The main window: the board, the game and everything that happens on it. Its methods
// are defined in one source file per concern under game/.
//
// The constructor builds the window's controls; FormCreate, called once everything the
// window talks to is connected, starts the program: the song, the options, the board and
// the welcome screen.
class TForm1 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm1(const GameServices& services, QWidget* parent = nullptr);
    ~TForm1() override;

    GameState& State() { return state_; }

    // Start-up (TForm1.cpp)
    void FormCreate();
    void PlayCue(Cue cue);

    // Round setup (RoundSetup.cpp)
    void NeuesWort();

    // Tile moves (TileMoves.cpp)
    void LetterClick(QWidget* sender);
    void Transport(int x, int y);
    void Absetzen(TPanel* sender);
    void Reset(Qt::MouseButton button);
    void Reaktivieren(int slot);

    // Word check (WordCheck.cpp)
    void WortPruefen();

    // Countdown and status line (Countdown.cpp)
    void Verinnen();
    void Blinkender_Text();

    // Game flow (GameFlow.cpp)
    void Intro();
    void IntroAnzeigen();
    void Spielende();
    void Warten();
    void Button1Click();
    void NeuesSpiel1Click();
    void Spielabbrechen1Click();
    void Beenden1Click();

    // Paid help (PaidHelp.cpp)
    void Hinweisanzeigen1Click();
    void Buchstabezeigen1Click();
    void Pfeil_blinken();

    // The other windows (GameFlow.cpp)
    void Bestenlisteanzeigen1Click();
    void Einstellungen1Click();

    // Playing with the keyboard (KeyboardPlay.cpp): a typed letter, Backspace and Escape
    // move tiles through the same steps as the mouse.
    void TypeLetter(int letterIndex);
    void TakeBackLastTile();
    void SendCarriedTileHome();
    // F10 or the context-menu key: the menu opens as "Menü" opens it, on its first item.
    void OpenMenuByKey();

    // Designed controls, bottom of the stack first
    TPicture* Background;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TPicture* HinweisPfeil;
    TLabel* Label4;
    TLabel* Label5;
    QPushButton* Button1;
    TPanel* Panel1; // score
    TPanel* Panel2; // countdown
    TPanel* Panel3; // status line
    QListWidget* ListBox1;

    QMenu* PopupMenu1;
    QAction* NeuesSpiel1;
    QAction* Hinweisanzeigen1;
    QAction* Buchstabezeigen1;
    QAction* Einstellungen1;
    QAction* Bestenlisteanzeigen1;
    QAction* N1;
    QAction* Spielabbrechen1;
    QAction* Beenden1;

    // One release timer per slot (index 1 to Board::kColumns): every slot a tile is lifted
    // from is freed 500 ms after that lift, however many lifts follow.
    std::array<VclTimer*, Board::kColumns + 1> Timer1{};
    VclTimer* ZeitTimer;
    VclTimer* BlinkTimer;
    VclTimer* TextBlinkTimer;
    VclTimer* IntroTimer;
    VclTimer* Wait;

    // The board, columns 1 to Board::kColumns (index 0 unused)
    std::array<TPanel*, Board::kColumns + 1> HomePanels{};
    std::array<TPanel*, Board::kColumns + 1> SlotPanels{};
    std::array<TPanel*, Board::kColumns + 1> TilePanels{};
    std::array<TPicture*, Board::kColumns + 1> TileImages{};

    std::vector<QPixmap> ImageList; // the letter pictures, by LetterIndex

    GameCursors Cursors;

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createDesignedControls();
    void createBoardColumn(int c);
    int columnOfTileImage(const QWidget* sender) const;
    int columnOfSlot(const QWidget* sender) const;
    void abandonRound();
    bool tileKeysWork() const;
    void typeText(const QString& text);
    void refuseKey();

    // Drawing (BoardView.cpp): the only code that writes the board's controls, the
    // displays and the help's menu items; each shows what the state holds.
    void draw();
    void drawBoard();
    void drawTile(int column);
    void drawSlot(int column);
    void drawArrow();
    void drawDisplays();
    void drawSolutionLabel();
    void raiseTile(int column);
    // What a screen reader reads of the board, told by the same drawing: which controls
    // are the rows of tiles and slots and which only decorate, and a status blink begun.
    void describeBoard();
    void announceStatusLine();

    GameState state_;
    CuePlayer& cues_;
    MusicPlayer& music_;
    Dialogs& dialogs_;
    RandomSource& random_;
    QString programDir_; // where the music is; the data files are in state_.ExeDir
    OtherWindows* windows_;
    std::function<void()> quit_;
    bool carryCursorShown_ = false; // what the cursors show, so a move does not set them again
};
