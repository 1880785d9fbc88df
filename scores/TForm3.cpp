// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm3.h"

#include <algorithm>

#include <QImage>
#include <QPushButton>

#include "Accessibility.h"
#include "Controls.h"
#include "GameState.h"
#include "InputRouting.h"
#include "Pictures.h"
#include "SecondaryWindow.h"
#include "SoundPlayers.h"
#include "TBevel.h"

using namespace Look;

namespace {

constexpr int kCellWidth = 89;
constexpr int kRowHeight = 25;
// The columns start 96 pixels apart and are 89 wide, which leaves a gap of 7 pixels, the same as
// between rows.
constexpr int kColumnLeft[3] = {72, 168, 264}; // name, date, points

// Rank r sits in the row below the headers at top 80.
constexpr int rowTop(int rank) {
    // Rank 1 lands at 112 and rank 10 at 400, so the last row ends at 425, clear of the button at
    // 448.
    return 80 + 32 * rank;
}

// The headers and ranks: raised panels in the button face with a caption.
TPanel* makeCaptionPanel(QWidget* parent, const char* name, const QRect& geometry,
                         const QString& caption) {
    TPanel* panel = named(makePanel(parent, geometry, kButtonFace), name);
    panel->setCaption(caption);
    return panel;
}

} // namespace

// The stored picture wins; the painted gradient stands in only when loading gives a null pixmap,
// so the window has a background either way.
QPixmap highScoreBackground() {
    const QPixmap stored = loadPicture(QStringLiteral(":/pictures/HighScoreBackground.bmp"));
    return stored.isNull() ? QPixmap::fromImage(paintedHighScoreBackground()) : stored;
}

// Fades from pure yellow in the top row to pure blue in the bottom one. Dividing by 499, the last
// row's index, makes both ends exact: y = 0 gives (255, 255, 0) and y = 499 gives (0, 0, 255),
// while y = 250 truncates to (127, 127, 127).
QImage paintedHighScoreBackground() {
    QImage gradient(375, 500, QImage::Format_RGB32);
    for (int y = 0; y < 500; ++y) {
        const int yellow = 255 * (499 - y) / 499;
        const int blue = 255 * y / 499;
        const QRgb colour = qRgb(yellow, yellow, blue);
        // Format_RGB32 keeps each pixel in 32 bits, the size of a QRgb, so a row can be filled as
        // an array of them.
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
    setAccessibleName(QStringLiteral("Bestenliste")); // the title is never shown
    setFixedSize(369, 500);
    setFont(pixelFont(kSansSerif, 11, false));
    fillBackground(this, kMaroon);
    centreOnScreen(this);

    // Created bottom first, so the creation order is the stacking order.
    // Six pixels wider than the window: cut.
    Background = place(new TPicture(this), "Background", {0, 0, 375, 500});
    Background->setPicture(highScoreBackground());
    markAsDecoration(Background);

    Label1 = named(makeLabel(this, {8, 20, 361, 41}, QStringLiteral("Bestenliste"),
                             pixelFont(kArial, 35, true), kRed, Qt::AlignCenter),
                   "Label1");

    // Spans the whole window, so it has to be created before the panels and the button, which
    // would otherwise lie beneath it.
    Bevel1 = place(new TBevel(this), "Bevel1", {0, 0, 369, 500});

    const QFont headerFont = pixelFont(kSansSerif, 13, false);
    const char* headerNames[] = {"Panel1", "Panel2", "Panel3", "Panel4"};
    const QString headerCaptions[] = {QStringLiteral("Rang"), QStringLiteral("Name"),
                                      QStringLiteral("Datum"), QStringLiteral("Punkte")};
    // The rank column is narrower and has no entry in kColumnLeft, so i = 0 is handled apart and
    // the others read index i - 1. It ends at 16 + 49 = 65, again 7 pixels before the next column.
    for (int i = 0; i < 4; ++i) {
        const int left = i == 0 ? 16 : kColumnLeft[i - 1];
        const int width = i == 0 ? 49 : kCellWidth;
        Panels[i + 1] = makeCaptionPanel(this, headerNames[i], {left, 80, width, kRowHeight},
                                         headerCaptions[i]);
        Panels[i + 1]->setFont(headerFont);
    }
    // Panel5 holds rank 10 and Panel6 to Panel14 ranks 2 to 9 and then 1, as designed.
    const int rankOfPanel[15] = {0, 0, 0, 0, 0, 10, 2, 3, 4, 5, 6, 7, 8, 9, 1};
    // The table is indexed by panel number, so its first five zeros are only padding. Panel5 gets
    // rank 10 at top 400, Panel14 rank 1 at top 112.
    for (int p = 5; p <= 14; ++p) {
        const QByteArray name = "Panel" + QByteArray::number(p);
        Panels[p] =
            makeCaptionPanel(this, name.constData(), {16, rowTop(rankOfPanel[p]), 49, kRowHeight},
                             QString::number(rankOfPanel[p]));
    }

    Button1 =
        place(new QPushButton(QStringLiteral("Interessant"), this), "Button1", {132, 448, 113, 33});
    Button1->setFont(pixelFont(kArial, 13, true));
    setTextColour(Button1, kBlue, QPalette::ButtonText);
    Button1->setAttribute(Qt::WA_NoMousePropagation);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    pressOnEnter(Button1);

    // Must come before the rows are gathered below, since they take their cells from ScoreCells,
    // which this call fills.
    FormCreate();

    // A screen reader walks the ranks as a table, rank 1 first, whatever the panels' order.
    QList<QList<QWidget*>> rows(kScoreRanks);
    for (int p = 5; p <= 14; ++p) {
        const int rank = rankOfPanel[p];
        // For rank 10 this joins Panel5 with cells 10, 20 and 30.
        rows[rank - 1] = {Panels[p], ScoreCells[rank], ScoreCells[10 + rank],
                          ScoreCells[20 + rank]};
    }
    describeTable(QStringLiteral("Bestenliste"), {Panels[1], Panels[2], Panels[3], Panels[4]},
                  rows);
}

// Creates the 30 result cells without captions; HS_Anzeigen fills them. The index is 10 * column +
// rank: names are 1 to 10, dates 11 to 20 and points 21 to 30, so the points of rank 3 are in cell
// 23. Other methods rely on this numbering.
void TForm3::FormCreate() {
    const QFont cellFont = pixelFont(kArial, 13, true);
    for (int rank = 1; rank <= kScoreRanks; ++rank) {
        for (int column = 0; column < 3; ++column) {
            const int index = 10 * column + rank;
            TPanel* cell =
                makePanel(this, {kColumnLeft[column], rowTop(rank), kCellWidth, kRowHeight},
                          kButtonFace, Bevel::Raised);
            cell->setObjectName(QStringLiteral("ScoreCell%1").arg(index));
            cell->setFont(cellFont);
            ScoreCells[index] = cell;
        }
    }
}

// Copies the table into the cells anew at each opening, before the window appears, so a result
// inserted since the last time is shown.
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

// Hides the window rather than destroying it, so the same panels serve the next HS_Anzeigen.
void TForm3::Button1Click() {
    cues_.PlayCue(Cue::Button);
    hide();
    if (mainWindow_)
        mainWindow_->setEnabled(true);
}

// Also reached when the window disappears without Button1, so giving the main window back does not
// depend on that button.
void TForm3::hideEvent(QHideEvent* event) {
    releaseMainWindowOnHide(this, event, mainWindow_);
    QWidget::hideEvent(event);
}
