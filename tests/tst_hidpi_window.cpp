// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows on a screen with two device pixels per logical pixel (as QT_SCALE_FACTOR=2 or a
// HiDPI desktop gives): they take the pictures drawn at twice the size, while every position
// and size in logical pixels stays what it is on an ordinary screen.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "Board.h"
#include "Controls.h"
#include "GameFixture.h"
#include "Pictures.h"
#include "TForm3.h"

namespace {

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Whether a rectangle of the window's rendering, in logical pixels, shows the picture's
// pixels one for one, with the picture's top left at the window's.
bool showsPixelForPixel(const QImage& rendering, const QImage& picture, const QRect& area) {
    const qreal ratio = rendering.devicePixelRatio();
    const QRect device(area.topLeft() * ratio, area.size() * ratio);
    return rgb(rendering.copy(device)) == rgb(picture.copy(device));
}

} // namespace

class HiDpiWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void screenHasTwoDevicePixelsPerPixel() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void loadPictureChoosesBySize_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("pictureRatio");
        const QString letter = QStringLiteral(":/pictures/Letter07.bmp");
        QTest::newRow("ordinary screen") << letter << 1.0 << QSize(40, 60) << 1.0;
        QTest::newRow("double") << letter << 2.0 << QSize(80, 120) << 2.0;
        QTest::newRow("one and a half") << letter << 1.5 << QSize(80, 120) << 2.0;
        QTest::newRow("triple") << letter << 3.0 << QSize(80, 120) << 2.0;
        QTest::newRow("JPEG") << ":/pictures/Background.jpg" << 2.0 << QSize(1100, 900) << 2.0;
        QTest::newRow("PNG") << ":/cursors/Grab.png" << 2.0 << QSize(64, 64) << 2.0;
        // The double size of a picture that has none is the picture itself.
        QTest::newRow("no double size") << ":/icon/Mirelo-128.png" << 2.0 << QSize(128, 128) << 1.0;
    }
    void loadPictureChoosesBySize() {
        QFETCH(QString, resource);
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        QFETCH(qreal, pictureRatio);
        const QPixmap picture = loadPicture(resource, ratio);
        QCOMPARE(picture.size(), pixels);
        QCOMPARE(picture.devicePixelRatio(), pictureRatio);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(pixels) / pictureRatio);
    }

    void missingPictureLoadsAsNone() {
        QVERIFY(loadPicture(QStringLiteral(":/pictures/Missing.bmp"), 2.0).isNull());
        QVERIFY(doubleSizePictureName(QStringLiteral(":/pictures/Missing.bmp")).isEmpty());
        QVERIFY(doubleSizePictureName(QStringLiteral(":/pictures/noSuffix")).isEmpty());
    }

    // Each picture of the main window at twice the size, in the same logical place.
    void mainWindowPicturesAreDoubleSize_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Background")
            << "Background" << QRect(0, 0, 550, 450) << ":/pictures/Background@2x.jpg";
        QTest::newRow("HinweisPfeil")
            << "HinweisPfeil" << QRect(32, 296, 20, 20) << ":/pictures/Arrow@2x.png";
    }
    void mainWindowPicturesAreDoubleSize() {
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        QFETCH(QString, picture);
        GameFixture game;
        QCOMPARE(game.f().size(), QSize(550, 450));
        auto* shown = game.f().findChild<TPicture*>(control);
        QVERIFY(shown);
        QCOMPARE(shown->geometry(), geometry);
        const QImage expected(picture);
        QCOMPARE(shown->Picture().devicePixelRatio(), 2.0);
        QCOMPARE(shown->Picture().size(), expected.size());
        QCOMPARE(shown->Picture().deviceIndependentSize(), QSizeF(geometry.size()));
        // The arrow's white is masked out; what is left is the picture's own green and black.
        const QImage held = shown->Picture().toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (qAlpha(held.pixel(x, y)) != 0)
                    QCOMPARE(held.pixel(x, y), expected.pixel(x, y) | 0xFF000000);
    }

    // Round setup copies the letters into the tiles: the double-size ones, on tiles that
    // keep their 40 x 60 logical pixels.
    void tilesShowDoubleSizeLetters() {
        GameFixture game({{QStringLiteral("QUIZ"), QStringLiteral("Frage")}});
        game.f().NeuesSpiel1Click();
        QCOMPARE(game.state().CurrentWord, 1);
        int shown = 0;
        for (int c = 1; c <= Board::kColumns; ++c) {
            // A four-letter word stands centred, in the same logical pixels as on an ordinary
            // screen.
            const Board::Column at = Board::columnAt(c, Board::shiftFor(4));
            QCOMPARE(game.f().HomePanels[c]->geometry(), QRect(at.home, QSize(42, 62)));
            QCOMPARE(game.f().SlotPanels[c]->geometry(), QRect(at.slot, QSize(42, 62)));
            QCOMPARE(game.f().TileImages[c]->geometry(), QRect(0, 0, 40, 60));
            const int letter = game.board().tile(c).letter;
            if (letter < 0)
                continue;
            ++shown;
            QCOMPARE(game.f().TilePanels[c]->geometry(), QRect(at.tile, QSize(40, 60)));
            const QPixmap& picture = game.f().TileImages[c]->Picture();
            QCOMPARE(picture.devicePixelRatio(), 2.0);
            QCOMPARE(picture.deviceIndependentSize(), QSizeF(40, 60));
            const QImage expected(
                QStringLiteral(":/pictures/Letter%1@2x.png").arg(letter, 2, 10, QLatin1Char('0')));
            QCOMPARE(rgb(picture.toImage()), rgb(expected));
        }
        QCOMPARE(shown, 4);
    }

    // What the screen shows: the window renders at 1100 x 900 device pixels, and where the
    // background is not covered its pixels are those of the double-size picture, one for one.
    void windowRendersTheDoubleSizePixels() {
        GameFixture game;
        const QImage rendering = game.f().grab().toImage();
        QCOMPARE(rendering.size(), QSize(1100, 900));
        QCOMPARE(rendering.devicePixelRatio(), 2.0);
        const QImage background(QStringLiteral(":/pictures/Background@2x.jpg"));
        QVERIFY(showsPixelForPixel(rendering, background, QRect(150, 12, 250, 40))); // the title
        QVERIFY(showsPixelForPixel(rendering, background, QRect(0, 300, 25, 140)));
        // The small picture, doubled, would not.
        const QImage doubled =
            QImage(QStringLiteral(":/pictures/Background.jpg")).scaled(QSize(1100, 900));
        QVERIFY(!showsPixelForPixel(rendering, doubled, QRect(150, 12, 250, 40)));
    }

    void highScoreWindowBackgroundIsDoubleSize() {
        GameState state;
        RecordingCues cues;
        QWidget mainWindow;
        TForm3 form(state, cues, &mainWindow);
        QCOMPARE(form.size(), QSize(369, 500));
        auto* background = form.findChild<TPicture*>(QStringLiteral("Background"));
        QVERIFY(background);
        QCOMPARE(background->geometry(), QRect(0, 0, 375, 500));
        QCOMPARE(background->Picture().devicePixelRatio(), 2.0);
        QCOMPARE(background->Picture().size(), QSize(750, 1000));
        const QImage rendering = form.grab().toImage();
        QCOMPARE(rendering.size(), QSize(738, 1000));
        // Every device row has its own colour: the gradient in 1000 steps, not 500 doubled.
        const QImage expected(QStringLiteral(":/pictures/HighScoreBackground@2x.png"));
        QVERIFY(showsPixelForPixel(rendering, expected, QRect(2, 2, 20, 60)));
    }

    void cursorsAreDoubleSizeHands_data() {
        QTest::addColumn<bool>("grabbing");
        QTest::newRow("crGrab") << false;
        QTest::newRow("crGrabbing") << true;
    }
    void cursorsAreDoubleSizeHands() {
        QFETCH(bool, grabbing);
        GameFixture game;
        const QCursor& cursor = grabbing ? game.f().Cursors.crGrabbing : game.f().Cursors.crGrab;
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.pixmap().size(), QSize(64, 64));
        QCOMPARE(cursor.pixmap().devicePixelRatio(), 2.0);
        // In the picture's own pixels, as X11 takes it: the spot (7, 7) of the small hand.
        QCOMPARE(cursor.hotSpot(), QPoint(14, 14));
    }

    // The doubled windows are larger than the test screen's free area: each keeps its
    // top-left corner, frame included, on it, so that its top is seen and a window manager's
    // title bar can move it.
    void largeWindowsKeepTheirTopLeftOnTheScreen() {
        GameFixture game;
        game.withOtherWindows();
        game.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game.f()));
        game.f().Bestenlisteanzeigen1Click();
        QVERIFY(QTest::qWaitForWindowExposed(game.form3.get()));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        for (QWidget* window :
             {static_cast<QWidget*>(&game.f()), static_cast<QWidget*>(game.form3.get())}) {
            QVERIFY(window->height() > available.height());
            const QPoint corner = window->frameGeometry().topLeft();
            QVERIFY2(available.contains(corner), qPrintable(QStringLiteral("%1 at %2,%3")
                                                                .arg(window->objectName())
                                                                .arg(corner.x())
                                                                .arg(corner.y())));
        }
    }

    void windowIconHasTheDoubleSize() {
        GameFixture game;
        const QList<QSize> sizes = game.f().windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(32, 32)));
        QVERIFY(sizes.contains(QSize(64, 64)));
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HiDpiWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi_window.moc"
