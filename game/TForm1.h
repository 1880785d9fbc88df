// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "Announcements.h"
#include "Cue.h"
#include "Cursors.h"
#include "Game.h"
#include "GameCues.h"

class Announcer;
struct BoardControls;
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
    // What each helper thread the window starts (its pictures' decoding) runs first, made on
    // the window's thread as the helper is started; none: nothing.
    std::function<std::function<void()>()> helperThreadStart = {};
};

// The main window: the board, the game and everything that happens on it. Its methods
// are defined in one source file per concern under game/. They are the game's entry points:
// each turns its control into a column or asks the player, and calls the game (Game), which
// changes the state; the board view, the cues and the speech follow the game's events.
//
// The constructor builds the window's controls; FormCreate, called once everything the
// window talks to is connected, starts the program: the song, the options, the board and
// the welcome screen.
class TForm1 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm1(const GameServices& services, QWidget* parent = nullptr);
    ~TForm1() override;

    // The game's state, for the other windows, which edit its tables and options.
    GameState& sharedState() { return game_.state(); }

    // Start-up (TForm1.cpp)
    void FormCreate();     // the song, the options, the cursors, the board, the welcome
    void PlayCue(Cue cue); // sounds one of the game's cues

    // Round setup (RoundSetup.cpp)
    void NeuesWort(); // "new word": draws the next round's word and lays its tiles out

    // Tile moves (TileMoves.cpp)
    void LetterClick(QWidget* sender);  // a click on a tile or slot: picks up or puts down
    void Transport(int x, int y);       // "carry": the carried tile follows the mouse
    void Absetzen(TPanel* sender);      // "set down": the carried tile snaps into a free slot
    void Reset(Qt::MouseButton button); // the right button sends the carried tile home
    void Reaktivieren(int slot);        // "reactivate": frees a slot half a second after a lift

    // Word check (WordCheck.cpp)
    void WortPruefen(); // "check word": after each put-down, scores a full and right row

    // Countdown and status line (Countdown.cpp)
    void Verinnen();        // "run out": one second of the round's countdown
    void Blinkender_Text(); // "blinking text": one step of the status line's blink

    // Game flow (GameFlow.cpp)
    void Intro();                // the welcome screen with its music and letter animation
    void IntroAnzeigen();        // "show intro": one step of the welcome animation
    void Spielende();            // "game end": the high-score check and the way back
    void Warten();               // "wait": the end of the second's pause after a game
    void Button1Click();         // "Menü": opens the popup menu
    void NeuesSpiel1Click();     // "Neues Spiel": a new game
    void Spielabbrechen1Click(); // "Spiel abbrechen": aborts the game, when confirmed
    void Beenden1Click();        // "Beenden": quits, when confirmed

    // Paid help (PaidHelp.cpp)
    void Hinweisanzeigen1Click(); // "Hinweis anzeigen": sells the word's hint
    void Buchstabezeigen1Click(); // "Buchstabe zeigen": sells one letter
    void Pfeil_blinken();         // "arrow blink": one step of the help arrow's blink

    // The other windows (GameFlow.cpp)
    void Bestenlisteanzeigen1Click(); // "Bestenliste zeigen": the high-score window
    void Einstellungen1Click();       // "Einstellungen": the settings window

    // Designed controls, bottom of the stack first. The tests read and drive these; the
    // rest of the design (Label2, Label4, Label5, ListBox1, N1) is private below.
    TPicture* Background;   // the window's picture
    TLabel* Label1;         // "Zeit", above the countdown
    TLabel* Label3;         // "Lösung", left of the slots; a right click there sends home
    TPicture* HinweisPfeil; // "hint arrow": blinks under a bought letter's slot
    QPushButton* Button1;   // "Menü": opens PopupMenu1
    TPanel* Panel1;         // the score
    TPanel* Panel2;         // the countdown
    TPanel* Panel3;         // the status line

    QMenu* PopupMenu1;             // the game's only command menu
    QAction* NeuesSpiel1;          // "Neues Spiel"
    QAction* Hinweisanzeigen1;     // "Hinweis anzeigen"
    QAction* Buchstabezeigen1;     // "Buchstabe zeigen"
    QAction* Einstellungen1;       // "Einstellungen"
    QAction* Bestenlisteanzeigen1; // "Bestenliste zeigen"
    QAction* Spielabbrechen1;      // "Spiel abbrechen"
    QAction* Beenden1;             // "Beenden"

    // The timers. VclTimer has the name of the toolkit whose timer it copies: enabling a
    // running timer keeps its rhythm.
    // Timer1: the ten slots' release timers (index 1 to Board::kColumns): every slot a tile
    // is lifted from is freed 500 ms after that lift, however many lifts follow.
    std::array<VclTimer*, Board::kColumns + 1> Timer1{};
    VclTimer* ZeitTimer;      // "time": the countdown, once a second
    VclTimer* BlinkTimer;     // the help arrow's blink, twice a second
    VclTimer* TextBlinkTimer; // the status line's blink, twice a second
    VclTimer* IntroTimer;     // the welcome animation, twice a second
    VclTimer* Wait;           // the second's pause after a finished game

    // The board, columns 1 to Board::kColumns (index 0 unused)
    std::array<TPanel*, Board::kColumns + 1> HomePanels{};   // the upper row's boxes
    std::array<TPanel*, Board::kColumns + 1> SlotPanels{};   // the answer slots
    std::array<TPanel*, Board::kColumns + 1> TilePanels{};   // the tiles
    std::array<TPicture*, Board::kColumns + 1> TileImages{}; // each tile's letter picture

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
    TLabel* Label2;        // "Punkte", above the score
    TLabel* Label4;        // "Das Wortspiel", top left
    TLabel* Label5;        // the credits, top right
    QListWidget* ListBox1; // hidden; part of the design, never shown
    QAction* N1;           // the separator above the abort
    // Speaks the announcements through the screen reader; nothing of it shows.
    Announcer* SpokenNotices;

    void createDesignedControls(const GameServices& services);
    void createBoardColumn(int c);
    BoardControls boardControls();
    // The timers, the music and the other windows follow the game's events (TForm1.cpp).
    void followGame();
    int columnOfTileImage(const QWidget* sender) const;
    int columnOfSlot(const QWidget* sender) const;

    // Playing with the keyboard (KeyboardPlay.cpp): a typed letter, Backspace and Escape
    // move tiles through the game's keyboard rules, which take the mouse's own steps.
    // Keys reach the board while no box or other window holds the main window.
    bool keysReachBoard() const;
    void typeText(const QString& text);
    // F10 or the context-menu key: the menu opens as "Menü" opens it, on its first item.
    void openMenuByKey();
    // The state key (F2): the round's state spoken through the screen reader.
    void tellRoundState();

    // The only code that changes the game; the window reads its state. The screen (the
    // board view, made with the board), the sound and the speech follow its events.
    Game game_;
    const GameState& state_{game_.state()};
    Announcements announcements_{game_};
    CuePlayer& cues_;
    GameCues gameCues_{game_, cues_};
    MusicPlayer& music_;
    Dialogs& dialogs_;
    QString programDir_; // where the music is; the data files are in state_.ExeDir
    OtherWindows* windows_;
    std::function<void()> quit_;
};
