#include "TForm3.h"

#include <algorithm>

#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>

#include "Controls.h"
#include "GameState.h"
#include "InputRouting.h"
#include "Pictures.h"
#include "SecondaryWindow.h"
#include "SoundPlayers.h"
#include "TBevel.h"

namespace {

const QColor kMaroon(128, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QString kArial = QStringLiteral("Arial");
const QString kSansSerif = QStringLiteral("MS Sans Serif");

constexpr int kCellWidth = 89;
constexpr int kRowHeight = 25;
constexpr int kColumnLeft[3] = {72, 168, 264}; // name, date, points

// Rank r sits in the row below the headers at top 80.
constexpr int rowTop(int rank) {
    return 80 + 32 * rank;
}

TPanel* makePanel(QWidget* parent, const char* name, const QRect& geometry,
                  const QString& caption) {
    auto* panel = new TPanel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    panel->setCaption(caption);
    return panel;
}

} // namespace

QPixmap highScoreBackground() {
    const QPixmap stored = loadPicture(QStringLiteral(":/pictures/HighScoreBackground.bmp"));
    return stored.isNull() ? QPixmap::fromImage(paintedHighScoreBackground()) : stored;
}

QImage paintedHighScoreBackground() {
    QImage gradient(375, 500, QImage::Format_RGB32);
    for (int y = 0; y < 500; ++y) {
        const int yellow = 255 * (499 - y) / 499;
        const int blue = 255 * y / 499;
        const QRgb colour = qRgb(yellow, yellow, blue);
        auto* line = reinterpret_cast<QRgb*>(gradient.scanLine(y));
        std::fill(line, line + gradient.width(), colour);
    }
    return gradient;
}

TForm3::TForm3(GameState& state, CuePlayer& cues, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint), state_(state), cues_(cues),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Form3"));
    setFixedSize(369, 500);
    setFont(pixelFont(kSansSerif, 11, false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kMaroon);
    setPalette(palette);
    setAutoFillBackground(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Created bottom first, so the creation order is the stacking order.
    Background = new TPicture(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->setGeometry(0, 0, 375, 500); // six pixels wider than the window: cut
    Background->setPicture(highScoreBackground());

    Label1 = new TLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 20, 361, 41);
    Label1->setCaption(QStringLiteral("Bestenliste"));
    Label1->setFont(pixelFont(kArial, 35, true));
    Label1->FontColor = kRed;
    Label1->Alignment = Qt::AlignCenter;

    Bevel1 = new TBevel(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(0, 0, 369, 500);

    const QFont headerFont = pixelFont(kSansSerif, 13, false);
    const char* headerNames[] = {"Panel1", "Panel2", "Panel3", "Panel4"};
    const QString headerCaptions[] = {QStringLiteral("Rang"), QStringLiteral("Name"),
                                      QStringLiteral("Datum"), QStringLiteral("Punkte")};
    for (int i = 0; i < 4; ++i) {
        const int left = i == 0 ? 16 : kColumnLeft[i - 1];
        const int width = i == 0 ? 49 : kCellWidth;
        Panels[i + 1] =
            makePanel(this, headerNames[i], {left, 80, width, kRowHeight}, headerCaptions[i]);
        Panels[i + 1]->setFont(headerFont);
    }
    // Panel5 holds rank 10 and Panel6 to Panel14 ranks 2 to 9 and then 1, as designed.
    const int rankOfPanel[15] = {0, 0, 0, 0, 0, 10, 2, 3, 4, 5, 6, 7, 8, 9, 1};
    for (int p = 5; p <= 14; ++p) {
        const QByteArray name = "Panel" + QByteArray::number(p);
        Panels[p] = makePanel(this, name.constData(), {16, rowTop(rankOfPanel[p]), 49, kRowHeight},
                              QString::number(rankOfPanel[p]));
    }

    Button1 = new QPushButton(QStringLiteral("Interessant"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(132, 448, 113, 33);
    Button1->setFont(pixelFont(kArial, 13, true));
    QPalette buttonPalette = Button1->palette();
    buttonPalette.setColor(QPalette::ButtonText, kBlue);
    Button1->setPalette(buttonPalette);
    Button1->setAttribute(Qt::WA_NoMousePropagation);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    pressOnEnter(Button1);

    FormCreate();
}

void TForm3::FormCreate() {
    const QFont cellFont = pixelFont(kArial, 13, true);
    for (int rank = 1; rank <= kScoreRanks; ++rank) {
        for (int column = 0; column < 3; ++column) {
            auto* cell = new TPanel(this);
            const int index = 10 * column + rank;
            cell->setObjectName(QStringLiteral("ScoreCell%1").arg(index));
            cell->setGeometry(kColumnLeft[column], rowTop(rank), kCellWidth, kRowHeight);
            cell->BevelOuter = Bevel::Raised;
            cell->setFont(cellFont);
            ScoreCells[index] = cell;
        }
    }
}

void TForm3::HS_Anzeigen() {
    const ScoreTable& table = state_.ScoreTable;
    for (int rank = 1; rank <= kScoreRanks; ++rank) {
        ScoreCells[rank]->setCaption(table[rank].Name.text());
        ScoreCells[10 + rank]->setCaption(table[rank].Date.text());
        // Plain digits: no grouping, whatever the user's locale.
        ScoreCells[20 + rank]->setCaption(QString::number(table[rank].Points));
    }
    showLockingMainWindow(this, mainWindow_);
}

void TForm3::Button1Click() {
    cues_.PlayCue(Cue::Button);
    hide();
    if (mainWindow_)
        mainWindow_->setEnabled(true);
}

void TForm3::hideEvent(QHideEvent* event) {
    releaseMainWindowOnHide(this, event, mainWindow_);
    QWidget::hideEvent(event);
}
