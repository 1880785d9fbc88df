#include "TForm2.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "Controls.h"
#include "GameState.h"
#include "SecondaryWindow.h"
#include "ShortDate.h"
#include "SoundPlayers.h"
#include "Windows1252.h"

namespace {

const QColor kButtonFace(240, 240, 240);
const QColor kSilver(192, 192, 192);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);
const QString kArial = QStringLiteral("Arial");

// Labels on the panel paint the panel's silver, which also hides the panel's own
// caption lying behind Label2 and Edit1.
TLabel* makeSilverLabel(QWidget* parent, const QRect& geometry, const QString& caption,
                        const QFont& font, const QColor& color, Qt::Alignment alignment) {
    TLabel* label = makeLabel(parent, geometry, caption, font, color, alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kSilver);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

TForm2::TForm2(GameState& state, CuePlayer& cues, QWidget* mainWindow,
               std::function<QByteArray()> today)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint), state_(state), cues_(cues),
      mainWindow_(mainWindow), today_(today ? std::move(today) : todayAsShortDate) {
    setObjectName(QStringLiteral("Form2"));
    setFixedSize(392, 199);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11, false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kButtonFace);
    setPalette(palette);
    setAutoFillBackground(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // One pixel wider and two taller than the window, so the window cuts its right and
    // bottom bevel. It covers the whole window, so no button-face pixel is left to be
    // see-through and the window needs no colour key.
    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 393, 201);
    Panel1->BevelOuter = Bevel::None;
    Panel1->BevelInner = Bevel::Raised;
    Panel1->BevelWidth = 2;
    Panel1->Color = kSilver;
    Panel1->setCaption(QStringLiteral("Panel1"));

    Label1 = makeSilverLabel(Panel1, {8, 16, 377, 49}, QStringLiteral("Neuer Rekord"),
                             pixelFont(kArial, 48, true), kGreen, Qt::AlignCenter);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 =
        makeSilverLabel(Panel1, {120, 88, 153, 17}, QStringLiteral("Bitte gib Deinen Namen ein:"),
                        pixelFont(kArial, 11, true), kBlue, Qt::AlignLeft | Qt::AlignVCenter);
    Label2->setObjectName(QStringLiteral("Label2"));

    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(120, 104, 153, 27);
    Edit1->setMaxLength(10);
    Edit1->setFont(pixelFont(kArial, 16, true));
    // A flat frame, light above and left, dark below and right: raised.
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(128, 0, 128); color: white;"
                                        " border-style: solid; border-width: 1px;"
                                        " border-color: white rgb(160, 160, 160)"
                                        " rgb(160, 160, 160) white; }"));
    Edit1->setAttribute(Qt::WA_NoMousePropagation);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Freigabe(); });

    Button1 = new QPushButton(QStringLiteral("OK"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(160, 144, 73, 33);
    Button1->setFont(pixelFont(kArial, 13, true));
    Button1->setAutoDefault(false); // Return in the edit must not press OK
    Button1->setDefault(false);
    Button1->setAttribute(Qt::WA_NoMousePropagation);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    setTabOrder(Edit1, Button1);
}

void TForm2::Eintragen() {
    Button1->setEnabled(false);
    showLockingMainWindow(this, mainWindow_);
    Edit1->setFocus();
}

void TForm2::Freigabe() {
    if (!Edit1->text().isEmpty() && !Button1->isEnabled())
        Button1->setEnabled(true);
    if (Edit1->text().isEmpty())
        Button1->setEnabled(false);
}

void TForm2::Button1Click() {
    cues_.PlayCue(Cue::Button);
    // The date is the one on which OK is pressed, which may be after midnight.
    if (!InsertScore(state_.ScoreTable, toWindows1252(Edit1->text()), state_.Score, today_()))
        return; // no rank reached: the dialog stays open and the main window locked
    WriteScoreFile(state_.ScoreTable, state_.ExeDir);
    hide();
    if (mainWindow_)
        mainWindow_->setEnabled(true);
}

void TForm2::hideEvent(QHideEvent* event) {
    // Closed by any other way than OK: the record is not stored, but the game behind
    // must not stay locked.
    releaseMainWindowOnHide(this, event, mainWindow_);
    QWidget::hideEvent(event);
}
