// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "Announcer.h"
#include "BoardView.h"
#include "Controls.h"
#include "Dialogs.h"
#include "InputRouting.h"
#include "MinimizedTimerHold.h"
#include "Pictures.h"
#include "SoundPlayers.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"
#include "VclTimer.h"

using namespace Look;

namespace {

// The position in this list is the picture's number, and ImageList is looked up by letter index,
// so the order of the names must not change.
QStringList letterPictureNames() {
    QStringList names;
    // The number is padded with zeros to two digits: 0 gives Letter00.bmp, 7 gives Letter07.bmp
    // and 12 gives Letter12.bmp.
    for (int i = 0; i < kLetterPictureCount; ++i)
        names << QStringLiteral(":/pictures/Letter%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

// The arrow picture shows its white background as transparent.
QPixmap loadArrowPicture() {
    QPixmap arrow = loadPicture(QStringLiteral(":/pictures/Arrow.bmp"));
    // Pixels that match white exactly become the transparent ones. A picture that did not load has
    // no pixels to mask and goes back null as it is.
    if (!arrow.isNull())
        arrow.setMask(arrow.createMaskFromColor(Qt::white));
    return arrow;
}

QIcon windowIconPicture() {
    const QString name = QStringLiteral(":/icon/Mirelo.png");
    QIcon icon(loadPicture(name, 1.0));
    // An empty name means there is no double-size picture, and the icon then holds the normal one
    // alone. With both, Qt picks the one that suits the size and screen it draws for.
    if (!doubleSizePictureName(name).isEmpty())
        icon.addPixmap(loadPicture(name, 2.0));
    return icon;
}

// Takes the inner bevel before the outer one, while makePanel takes the outer first. Both have the
// same type, so a swapped pair would compile and only show on the screen.
TPanel* makeDisplayPanel(QWidget* parent, const QRect& geometry, Bevel inner, Bevel outer,
                         const QColor& color, const QFont& font, const QColor& fontColor) {
    TPanel* panel = makePanel(parent, geometry, color, outer, inner);
    panel->setFont(font);
    panel->FontColor = fontColor;
    return panel;
}

} // namespace

// Members are built in the order the class declares them: game_ comes first because state_ and
// announcements_ refer to it, and cues_ comes before gameCues_, which takes both. The cue player,
// music player and dialogs are kept as references and must outlive the window. The window flags
// name each title bar button wanted, and the maximize button is not among them, in keeping with
// the fixed size below.
TForm1::TForm1(const GameServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      game_(services.random), cues_(services.cues), music_(services.music),
      dialogs_(services.dialogs), windows_(services.windows), quit_(services.quit) {
    // Calling an empty std::function throws, so the default is filled in here and closeEvent can
    // call quit_ without a check.
    if (!quit_)
        quit_ = [] { QCoreApplication::quit(); };
    programDir_ = services.exeDir; // whole, however long the folder's path
    game_.setDataFolder(services.dataDir.isEmpty() ? programDir_ : services.dataDir);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Mirelo V1.0"));
    setWindowIcon(windowIconPicture());
    setFixedSize(550, 450);
    // Without tracking, Qt reports mouse moves only while a button is held, and a tile picked up
    // with a click would not follow the mouse afterwards.
    setMouseTracking(true);
    fillBackground(this, kButtonFace);
    setTextColour(this, kBlue, QPalette::WindowText);
    // Set before createDesignedControls runs, because Panel2 takes its font from the window there.
    setFont(pixelFont(kArial, 16, true));
    centreOnScreen(this);

    // Index 0 stays null so that a slot's number is also its index. Code that enables a timer must
    // therefore rule out slot 0 first.
    Timer1[0] = nullptr;
    // Each callback holds its own copy of the slot number, so Timer1[3] calls Reaktivieren(3)
    // however far the loop has gone on.
    for (int slot = 1; slot <= Board::kColumns; ++slot)
        Timer1[slot] = new VclTimer(
            500, [this, slot] { Reaktivieren(slot); }, this);
    ZeitTimer = new VclTimer(
        1000, [this] { Verinnen(); }, this);
    BlinkTimer = new VclTimer(
        500, [this] { Pfeil_blinken(); }, this);
    TextBlinkTimer = new VclTimer(
        500, [this] { Blinkender_Text(); }, this);
    IntroTimer = new VclTimer(
        500, [this] { IntroAnzeigen(); }, this);
    Wait = new VclTimer(
        1000, [this] { Warten(); }, this);
    new MinimizedTimerHold(this, {IntroTimer}); // the welcome animation, only while it can be seen

    createDesignedControls(services);
    new RightReleaseRouter(this);
    SpokenNotices = new Announcer(this);
    connect(&announcements_, &Announcements::spoken, SpokenNotices, &Announcer::say);
}

// The controls and timers are children of the window and are deleted by QWidget's destructor. That
// runs after this class's own members are gone, so a child's destructor must not use game_ or the
// other members.
TForm1::~TForm1() = default;

// Siblings made later lie above those made earlier, so the order here is also the stacking order:
// Background has to come first or it would cover the controls.
void TForm1::createDesignedControls(const GameServices& services) {
    // Asks the factory anew for each helper, here on the window's thread. Without a factory it
    // gives an empty function, as calling the missing factory would throw. It refers to services
    // only while this method runs.
    const auto helperStart = [&services]() -> HelperThreadStart {
        return services.helperThreadStart ? services.helperThreadStart() : HelperThreadStart();
    };
    // No letter tile shows before the welcome screen's first tick; their pictures are decoded
    // while the controls are made.
    PicturesInAdvance letters(letterPictureNames(), helperStart());

    Background = new TPicture(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->setGeometry(0, 0, 550, 450);
    // The slowest picture by far: decoded on a thread of its own while the rest of the window
    // is built, and taken by the first paint.
    auto background = std::make_shared<PictureInAdvance>(
        QStringLiteral(":/pictures/Background.jpg"), helperStart());
    // The callback shares ownership of the decoder, which therefore lives on after this method
    // returns, until the callback itself is dropped.
    Background->setPicture([background] { return background->take(); });
    setControlEnabled(Background, false); // the window itself takes the mouse over it

    const QFont small = pixelFont(kArial, 13, true);
    Label1 = makeLabel(this, {32, 320, 121, 17}, QStringLiteral("Zeit"), small, kPurple,
                       Qt::AlignHCenter | Qt::AlignTop);
    Label2 = makeLabel(this, {400, 320, 121, 17}, QStringLiteral("Punkte"), small, kPurple,
                       Qt::AlignHCenter | Qt::AlignTop);
    Label3 = makeLabel(this, {32, 200, 65, 25}, QStringLiteral("Lösung"),
                       pixelFont(kArial, 16, true, true), kGreen, Qt::AlignLeft | Qt::AlignVCenter);
    connect(Label3, &TLabel::mouseReleased, this, &TForm1::Reset);

    HinweisPfeil = new TPicture(this);
    HinweisPfeil->setPicture(loadArrowPicture());
    HinweisPfeil->setGeometry(32, 296, 20, 20);
    HinweisPfeil->hide();

    const QFont credits = pixelFont(kArial, 11, false);
    Label4 = makeLabel(this, {11, 64, 97, 17}, QStringLiteral("Das Wortspiel"), credits, kBlack,
                       Qt::AlignHCenter | Qt::AlignTop);
    Label5 = makeLabel(this, {442, 64, 97, 17}, QStringLiteral("Mirelo-Team 2026"), credits, kBlack,
                       Qt::AlignHCenter | Qt::AlignTop);

    Button1 = new QPushButton(QStringLiteral("Menü"), this);
    Button1->setGeometry(216, 336, 121, 33);
    // Mouse events the button does not accept would otherwise pass to the window, whose handlers
    // carry the tile or send it home.
    Button1->setAttribute(Qt::WA_NoMousePropagation);
    Button1->setMouseTracking(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Typed letters reach the window's keyboard play wherever the focus is: a dead key or
    // compose sequence arrives composed, through the platform's input method.
    Button1->setAttribute(Qt::WA_InputMethodEnabled);
    // The window's eventFilter takes only the input method events from the button and passes their
    // text to typeText; the button's other events go their usual way.
    Button1->installEventFilter(this);
    setAttribute(Qt::WA_InputMethodEnabled);
    pressOnEnter(Button1);

    Panel1 = makeDisplayPanel(this, {400, 336, 121, 33}, Bevel::Raised, Bevel::Lowered, kButtonFace,
                              pixelFont(kArial, 16, true), kBlue);
    // font() is the window's own font, Arial 16 bold from the constructor, so this panel matches
    // the other two only while that one stays the same.
    Panel2 = makeDisplayPanel(this, {32, 336, 121, 33}, Bevel::Raised, Bevel::Lowered, kButtonFace,
                              font(), kBlue);
    Panel3 = makeDisplayPanel(this, {32, 392, 489, 33}, Bevel::Lowered, Bevel::Raised, kMoneyGreen,
                              pixelFont(kArial, 16, true), kMaroon);

    // Part of the window's design; the tiles' alphabetical order comes from
    // alphabeticalLayout, which knows where the umlauts go.
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(504, 96, 25, 121);
    ListBox1->hide();

    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5->setObjectName(QStringLiteral("Label5"));
    HinweisPfeil->setObjectName(QStringLiteral("HinweisPfeil"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel3->setObjectName(QStringLiteral("Panel3"));
    ListBox1->setObjectName(QStringLiteral("ListBox1"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The handlers take no arguments, so the lambda drops the checked flag that triggered carries.
    // The menu owns the action, and the window owns the menu.
    auto addItem = [this](const char* name, const QString& caption, void (TForm1::*handler)()) {
        QAction* item = PopupMenu1->addAction(caption);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return item;
    };
    NeuesSpiel1 = addItem("NeuesSpiel1", QStringLiteral("Neues Spiel"), &TForm1::NeuesSpiel1Click);
    Hinweisanzeigen1 = addItem("Hinweisanzeigen1", QStringLiteral("Hinweis anzeigen"),
                               &TForm1::Hinweisanzeigen1Click);
    Buchstabezeigen1 = addItem("Buchstabezeigen1", QStringLiteral("Buchstabe zeigen"),
                               &TForm1::Buchstabezeigen1Click);
    Einstellungen1 =
        addItem("Einstellungen1", QStringLiteral("Einstellungen"), &TForm1::Einstellungen1Click);
    Bestenlisteanzeigen1 = addItem("Bestenlisteanzeigen1", QStringLiteral("Bestenliste zeigen"),
                                   &TForm1::Bestenlisteanzeigen1Click);
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Spielabbrechen1 = addItem("Spielabbrechen1", QStringLiteral("Spiel abbrechen"),
                              &TForm1::Spielabbrechen1Click);
    Beenden1 = addItem("Beenden1", QStringLiteral("Beenden"), &TForm1::Beenden1Click);

    // Collected last, so that the decoding has the whole building of the controls to run beside
    // it.
    ImageList = letters.take();
}

// Makes column c, from 1 to Board::kColumns, and files its four widgets under that index. Clicks
// and moves are later turned back into a column by searching these arrays for the widget, so each
// widget must be stored here.
void TForm1::createBoardColumn(int c) {
    const Board::Column at = Board::columnAt(c);

    auto* home = new TPanel(this);
    home->setObjectName(QStringLiteral("HomePanel%1").arg(c));
    home->setGeometry(QRect(at.home, Board::kBoxSize));
    home->BevelOuter = Bevel::Lowered;
    home->Color = kMaroon;
    // Cursors has to be loaded by now; FormCreate does so before it makes the first column.
    home->setCursor(Cursors.crGrab);
    HomePanels[c] = home;

    auto* slot = new TPanel(this);
    slot->setObjectName(QStringLiteral("SlotPanel%1").arg(c));
    slot->setGeometry(QRect(at.slot, Board::kBoxSize));
    slot->BevelOuter = Bevel::Lowered;
    slot->Color = kNavy;
    slot->FontColor = kYellow;
    slot->setFont(pixelFont(kArial, 16, true));
    slot->setCursor(Cursors.crGrab);
    connect(slot, &TPanel::mouseMoved, this, [this, slot] { Absetzen(slot); });
    // A slot is not a tile picture, so LetterClick finds no column for it and passes 0 to the
    // game, whereas a click on the picture of tile 4 passes 4.
    connect(slot, &TPanel::clicked, this, [this, slot] { LetterClick(slot); });
    SlotPanels[c] = slot;

    auto* tile = new TPanel(this);
    tile->setObjectName(QStringLiteral("TilePanel%1").arg(c));
    tile->setGeometry(QRect(at.tile, Board::kTileSize));
    tile->BevelOuter = Bevel::None;
    tile->setCursor(Cursors.crGrab);
    TilePanels[c] = tile;

    auto* image = new TPicture(tile);
    // The picture is a child of its tile: its position counts from the tile's corner, and moving
    // the tile moves the picture with it. It covers the tile, so the click is taken from the
    // picture.
    image->setObjectName(QStringLiteral("TileImage%1").arg(c));
    image->setGeometry(QRect(QPoint(0, 0), Board::kTileSize));
    connect(image, &TPicture::clicked, this, [this, image] { LetterClick(image); });
    TileImages[c] = image;
}

// To be called once, as a second call would make another set of columns and connect the game's
// events twice. The steps build on each other: cursors before columns, columns before the view
// that receives them, and the event connections before the welcome screen, whose event starts the
// music and the animation.
void TForm1::FormCreate() {
    const QString songPath = programDir_ + QStringLiteral("Song1.mid");
    // A failed opening is reported and the start goes on. Play and Pause are still called later,
    // so a music player must accept them without an open song.
    if (!music_.Open(songPath))
        dialogs_.error(QStringLiteral("Die Musikdatei „Song1.mid“ konnte nicht geöffnet "
                                      "werden:\n%1\n\nDas Spiel läuft ohne Musik weiter.")
                           .arg(songPath));
    game_.readOptions();
    Cursors = loadGameCursors();
    setCursor(Cursors.crGrab);
    for (int c = 1; c <= Board::kColumns; ++c)
        createBoardColumn(c);
    new BoardView(boardControls(), game_, this);
    followGame();
    Intro();
}

// Only useful once createBoardColumn has run for the columns; before that the board's arrays hold
// null pointers.
BoardControls TForm1::boardControls() {
    BoardControls c;
    c.window = this;
    c.HomePanels = HomePanels;
    c.SlotPanels = SlotPanels;
    c.TilePanels = TilePanels;
    c.TileImages = TileImages;
    c.Background = Background;
    c.HinweisPfeil = HinweisPfeil;
    c.Label1 = Label1;
    c.Label2 = Label2;
    c.Label3 = Label3;
    c.Panel1 = Panel1;
    c.Panel2 = Panel2;
    c.Panel3 = Panel3;
    c.NeuesSpiel1 = NeuesSpiel1;
    c.Hinweisanzeigen1 = Hinweisanzeigen1;
    c.Buchstabezeigen1 = Buchstabezeigen1;
    c.Einstellungen1 = Einstellungen1;
    c.Bestenlisteanzeigen1 = Bestenlisteanzeigen1;
    c.Spielabbrechen1 = Spielabbrechen1;
    c.Beenden1 = Beenden1;
    // The pictures and cursors go over by address and stay the window's own, so a user of these
    // controls must not keep the pointers longer than the window lives.
    c.ImageList = &ImageList;
    c.Cursors = &Cursors;
    return c;
}

// The timers and the game drive each other: a tick calls one step of the game, and the game's
// events switch the timers on and off. A bought letter, for example, starts BlinkTimer, each tick
// runs Pfeil_blinken, and the arrowBlinked event marked as last stops it.
void TForm1::followGame() {
    connect(&game_, &Game::welcomeShown, this, [this] {
        music_.Play();
        IntroTimer->setEnabled(true);
        ZeitTimer->setEnabled(false); // an aborted game's countdown ends with it
    });
    connect(&game_, &Game::gameStarted, this, [this] {
        music_.Pause();
        IntroTimer->setEnabled(false);
    });
    connect(&game_, &Game::roundStarted, this, [this] { ZeitTimer->setEnabled(true); });
    connect(&game_, &Game::roundAbandoned, this, [this] { ZeitTimer->setEnabled(false); });
    connect(&game_, &Game::messageForPlayer, this,
            [this](const QString& text) { dialogs_.inform(text); });
    // A slot keeps its letter for 500 ms after a lift; a running release is not restarted by
    // the lifts that follow.
    connect(&game_, &Game::tilePickedUp, this, [this](int, int fromSlot) {
        // 0 means the tile was not lifted from a slot, and Timer1[0] is null. A lift from slot 3
        // starts Timer1[3], whose tick calls Reaktivieren(3).
        if (fromSlot > 0)
            Timer1[fromSlot]->setEnabled(true);
    });
    // The timer would go on ticking by itself; switching it off on release makes it a single wait
    // for each lift.
    connect(&game_, &Game::slotReleased, this,
            [this](int slot) { Timer1[slot]->setEnabled(false); });
    connect(&game_, &Game::wordWrong, this, [this] {
        // The blink starts over, with its first step half a second from now.
        TextBlinkTimer->setEnabled(false);
        // Enabling a running timer keeps its rhythm, hence the switch off first. Otherwise, with
        // 400 ms of the interval gone, the first step would come after 100 ms.
        TextBlinkTimer->setEnabled(true);
    });
    connect(&game_, &Game::wordSolved, this, [this] {
        // The blink stops too, since one begun by a wrong word or a bought hint may still be
        // running when the word is solved.
        ZeitTimer->setEnabled(false);
        TextBlinkTimer->setEnabled(false);
    });
    connect(&game_, &Game::timeUp, this, [this] { ZeitTimer->setEnabled(false); });
    connect(&game_, &Game::statusLineBlinked, this, [this](bool, bool last) {
        if (last)
            TextBlinkTimer->setEnabled(false);
    });
    // Not switched off first, unlike after a wrong word: a blink already running keeps its rhythm.
    connect(&game_, &Game::hintBought, this, [this] { TextBlinkTimer->setEnabled(true); });
    connect(&game_, &Game::letterBought, this, [this] { BlinkTimer->setEnabled(true); });
    connect(&game_, &Game::arrowBlinked, this, [this](bool, bool last) {
        if (last)
            BlinkTimer->setEnabled(false);
    });
    connect(&game_, &Game::gameOver, this, [this](int, bool record) {
        // Without a record the way back goes through the Wait timer; with one it goes through the
        // dialog, and Wait is not started. Both windows_ and the dialog it returns may be null,
        // and then no entry is made.
        if (!record) {
            // "Spielende" stays for a second while the window lives on; Warten then brings
            // the welcome screen.
            Wait->setInterval(1000);
            Wait->setEnabled(true);
        } else if (TForm2* dialog = windows_ ? windows_->newRecordDialog() : nullptr) {
            dialog->Eintragen(); // the welcome screen comes at once behind it
        }
    });
}

void TForm1::PlayCue(Cue cue) {
    cues_.PlayCue(cue);
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    // Qt gives the position in fractions of a pixel, counted from the window's corner. It is
    // rounded to whole pixels, so 120.6, 80.3 becomes 121, 80.
    const QPoint at = event->position().toPoint();
    Transport(at.x(), at.y());
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    Reset(event->button());
}

void TForm1::closeEvent(QCloseEvent* event) {
    // While the new-record dialog, the high-score window or the settings window is open,
    // the main window is locked, and a locked window cannot be closed: the window manager's
    // close would end the program before a record or the options are stored. The open
    // window comes to the front instead, as it holds the way on.
    if (!isEnabled()) {
        // Ignoring the event keeps the window open, and the return below keeps quit_ from being
        // called.
        event->ignore();
        // The application's list also holds hidden windows and menus such as PopupMenu1. Hidden
        // ones are skipped so that only a window in use comes forward, and popups because they are
        // not what locks this one.
        for (QWidget* open : QApplication::topLevelWidgets())
            if (open != this && open->isVisible() && open->windowType() != Qt::Popup) {
                open->raise();
                open->activateWindow();
            }
        return;
    }
    // Closing the main window ends the program at once, also during a game.
    event->accept();
    quit_();
}

// Compares addresses, so it finds only the picture itself, not the tile panel around it. 0 stands
// for no column, which is free for that because the board counts from 1; LetterClick relies on it
// for clicks on slots.
int TForm1::columnOfTileImage(const QWidget* sender) const {
    for (int c = 1; c <= Board::kColumns; ++c)
        if (TileImages[c] == sender)
            return c;
    return 0;
}

// The counterpart for the answer slots, used when the mouse moves over one: the panel stored at
// index 4 gives 4, and a widget that is no slot gives 0.
int TForm1::columnOfSlot(const QWidget* sender) const {
    for (int c = 1; c <= Board::kColumns; ++c)
        if (SlotPanels[c] == sender)
            return c;
    return 0;
}
