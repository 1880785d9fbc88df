// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures, cursors and icon as the program finds them in its resources: sizes, file
// formats and the details the game relies on (key colours, hot spot, gradient rows).

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QtTest>

#include <cstdint>
#include <vector>

#include "Pictures.h"

namespace {

QByteArray resourceBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::uint32_t le32(const QByteArray& bytes, int offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

int le16(const QByteArray& bytes, int offset) {
    return static_cast<std::uint8_t>(bytes[offset]) |
           (static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
}

// The fields of BITMAPFILEHEADER and BITMAPINFOHEADER that the game's bitmaps pin down.
struct BmpHeader {
    bool valid = false;
    std::uint32_t fileSize = 0, pixelOffset = 0, infoSize = 0, compression = 0;
    int width = 0, height = 0, planes = 0, bitsPerPixel = 0;
};

BmpHeader readBmpHeader(const QByteArray& bytes) {
    BmpHeader header;
    if (bytes.size() < 54 || !bytes.startsWith("BM"))
        return header;
    header.valid = true;
    header.fileSize = le32(bytes, 2);
    header.pixelOffset = le32(bytes, 10);
    header.infoSize = le32(bytes, 14);
    header.width = static_cast<std::int32_t>(le32(bytes, 18));
    header.height = static_cast<std::int32_t>(le32(bytes, 22));
    header.planes = le16(bytes, 26);
    header.bitsPerPixel = le16(bytes, 28);
    header.compression = le32(bytes, 30);
    return header;
}

// The start-of-frame marker of a JPEG file, found by walking its segments up to the first
// scan; 0 when there is none. 0xC0 is baseline, 0xC2 progressive.
int jpegFrameMarker(const QByteArray& bytes) {
    int pos = 2;
    if (bytes.size() < 4 || static_cast<std::uint8_t>(bytes[0]) != 0xFF ||
        static_cast<std::uint8_t>(bytes[1]) != 0xD8)
        return 0;
    while (pos + 4 <= bytes.size()) {
        if (static_cast<std::uint8_t>(bytes[pos]) != 0xFF)
            return 0;
        const int marker = static_cast<std::uint8_t>(bytes[pos + 1]);
        if (marker == 0xDA) // start of scan: no frame header came before it
            return 0;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker;
        const int length = (static_cast<std::uint8_t>(bytes[pos + 2]) << 8) |
                           static_cast<std::uint8_t>(bytes[pos + 3]);
        pos += 2 + length;
    }
    return 0;
}

QString letterResource(int index) {
    return QStringLiteral(":/pictures/Letter%1.bmp").arg(index, 2, 10, QLatin1Char('0'));
}

bool isTeal(QRgb pixel) {
    return qRed(pixel) < 90 && qGreen(pixel) > 80 && qBlue(pixel) > 80 &&
           qAbs(qGreen(pixel) - qBlue(pixel)) < 40;
}

// The rectangle covered by pixels that pass the test; empty when none does.
template <typename Test> QRect extentOf(const QImage& image, Test test) {
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                extent |= QRect(x, y, 1, 1);
    return extent;
}

int brightness(QRgb pixel) {
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

// A picture as 8-bit RGBA, so that bitmaps, palettes and transparency compare alike.
QImage rgba(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGBA8888);
}

// The mean difference per channel of two pictures of one size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = rgba(a), y = rgba(b);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 4; ++i)
            sum += qAbs(p[i] - q[i]);
    }
    return sum / (x.width() * x.height() * 4.0);
}

// Fine detail: the squared differences between neighbouring pixels, per pixel. Squared, so
// that an edge drawn as one step counts more than the same edge spread over two half steps.
double detail(const QImage& image) {
    const QImage x = rgba(image);
    double sum = 0;
    for (int row = 0; row + 1 < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* below = x.constScanLine(row + 1);
        for (int i = 0; i + 4 < x.width() * 4; ++i)
            sum += (p[i] - p[i + 4]) * (p[i] - p[i + 4]) + (p[i] - below[i]) * (p[i] - below[i]);
    }
    return sum / (x.width() * x.height());
}

// The share of 2 x 2 blocks whose four pixels are not all the same. A picture enlarged by
// doubling every pixel has none.
double unevenBlocks(const QImage& image) {
    const QImage x = rgba(image);
    int uneven = 0;
    for (int y = 0; y + 1 < x.height(); y += 2)
        for (int col = 0; col + 1 < x.width(); col += 2) {
            const QRgb corner = x.pixel(col, y);
            uneven += x.pixel(col + 1, y) != corner || x.pixel(col, y + 1) != corner ||
                      x.pixel(col + 1, y + 1) != corner;
        }
    return uneven / double((x.width() / 2) * (x.height() / 2));
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

  private slots:
    void picturesLoadAtTheirSize_data();
    void picturesLoadAtTheirSize();
    void lettersAreUncompressed24BitBitmaps_data();
    void lettersAreUncompressed24BitBitmaps();
    void lettersShowATealCapitalOnABevelledTile_data();
    void lettersShowATealCapitalOnABevelledTile();
    void umlautsCarryTheirDotsAboveTheCapital_data();
    void umlautsCarryTheirDotsAboveTheCapital();
    void lettersAreAllDifferent();
    void lettersFollowTheAlphabet();
    void backgroundIsAProgressiveJpeg();
    void backgroundRunsFromRedToYellowUnderAGreenTitle();
    void arrowIsAFourBitBitmapInThreeColours();
    void highScoreBackgroundIsA24BitBitmap();
    void highScoreRowsFollowTheGradient_data();
    void highScoreRowsFollowTheGradient();
    void highScoreEveryRowFollowsTheGradient();
    void cursorsAreOutlinedHandsUnderTheHotSpot_data();
    void cursorsAreOutlinedHandsUnderTheHotSpot();
    void doubleSizePicturesAreDrawnAnew_data();
    void doubleSizePicturesAreDrawnAnew();
    void doubleSizeArrowKeepsItsColoursAndKey();
    void doubleSizeCursorsGripUnderTheHotSpot_data();
    void doubleSizeCursorsGripUnderTheHotSpot();
};

void TestAssets::picturesLoadAtTheirSize_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << ":/pictures/Background.jpg" << QSize(550, 450);
    QTest::newRow("arrow") << ":/pictures/Arrow.bmp" << QSize(20, 20);
    QTest::newRow("high-score background")
        << ":/pictures/HighScoreBackground.bmp" << QSize(375, 500);
    QTest::newRow("grab") << ":/cursors/Grab.png" << QSize(32, 32);
    QTest::newRow("grabbing") << ":/cursors/Grabbing.png" << QSize(32, 32);
    QTest::newRow("icon") << ":/icon/Mirelo.png" << QSize(32, 32);
    QTest::newRow("large icon") << ":/icon/Mirelo-128.png" << QSize(128, 128);
    for (int index : {0, 25, 26, 28})
        QTest::newRow(qPrintable(letterResource(index))) << letterResource(index) << QSize(40, 60);
}

void TestAssets::picturesLoadAtTheirSize() {
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    const QImage image(resource);
    QVERIFY2(!image.isNull(), qPrintable(resource));
    QCOMPARE(image.size(), size);
}

void TestAssets::lettersAreUncompressed24BitBitmaps_data() {
    QTest::addColumn<int>("index");
    for (int index = 0; index < 29; ++index)
        QTest::newRow(qPrintable(letterResource(index))) << index;
}

void TestAssets::lettersAreUncompressed24BitBitmaps() {
    QFETCH(int, index);
    const QByteArray bytes = resourceBytes(letterResource(index));
    QCOMPARE(bytes.size(), 7254);
    const BmpHeader header = readBmpHeader(bytes);
    QVERIFY(header.valid);
    QCOMPARE(header.fileSize, 7254u);
    QCOMPARE(header.pixelOffset, 54u);
    QCOMPARE(header.infoSize, 40u);
    QCOMPARE(header.width, 40);
    QCOMPARE(header.height, 60);
    QCOMPARE(header.planes, 1);
    QCOMPARE(header.bitsPerPixel, 24);
    QCOMPARE(header.compression, 0u);

    const QImage image = QImage::fromData(bytes, "BMP");
    QCOMPARE(image.size(), QSize(40, 60));
    QVERIFY(!image.hasAlphaChannel());
    QCOMPARE(image.depth(), 32); // Qt holds 24-bit pictures as RGB32
}

void TestAssets::lettersShowATealCapitalOnABevelledTile_data() {
    lettersAreUncompressed24BitBitmaps_data();
}

void TestAssets::lettersShowATealCapitalOnABevelledTile() {
    QFETCH(int, index);
    const QImage tile(letterResource(index));
    QVERIFY(!tile.isNull());

    // A large letter, roughly centred, clear of the bevel.
    const QRect letter = extentOf(tile, isTeal);
    QVERIFY2(letter.height() >= 25, qPrintable(QStringLiteral("height %1").arg(letter.height())));
    QVERIFY(letter.width() >= 4); // "I" is the narrowest
    QVERIFY(letter.left() >= 3 && letter.right() <= 36);
    QVERIFY(letter.top() >= 3 && letter.bottom() <= 56);
    QVERIFY(qAbs(letter.center().x() - 20) <= 2);

    // The tile around it is beige: light, warm and not teal.
    const QRgb field = tile.pixel(5, 40);
    QVERIFY(!isTeal(field));
    QVERIFY(qRed(field) > 180 && qRed(field) >= qBlue(field));

    // Raised edge: lit along the top and left, shaded along the bottom and right.
    for (int i = 4; i < 36; i += 5) {
        QVERIFY(brightness(tile.pixel(i, 0)) > brightness(tile.pixel(i, 59)) + 60);
        QVERIFY(brightness(tile.pixel(0, i)) > brightness(tile.pixel(39, i)) + 60);
    }
}

void TestAssets::umlautsCarryTheirDotsAboveTheCapital_data() {
    QTest::addColumn<int>("umlaut");
    QTest::addColumn<int>("plain");
    QTest::newRow("Ä") << 26 << 0;
    QTest::newRow("Ö") << 27 << 14;
    QTest::newRow("Ü") << 28 << 20;
}

void TestAssets::umlautsCarryTheirDotsAboveTheCapital() {
    QFETCH(int, umlaut);
    QFETCH(int, plain);
    const QRect withDots = extentOf(QImage(letterResource(umlaut)), isTeal);
    const QRect without = extentOf(QImage(letterResource(plain)), isTeal);
    // Same baseline, and dots that stand well clear above the letter's top.
    QVERIFY(qAbs(withDots.bottom() - without.bottom()) <= 1);
    QVERIFY2(withDots.top() <= without.top() - 5,
             qPrintable(QStringLiteral("tops %1 and %2").arg(withDots.top()).arg(without.top())));
}

void TestAssets::lettersAreAllDifferent() {
    QSet<QByteArray> seen;
    for (int index = 0; index < 29; ++index)
        seen.insert(resourceBytes(letterResource(index)));
    QCOMPARE(seen.size(), 29);
}

// A few letters that give themselves away by shape pin the order of the pictures down.
void TestAssets::lettersFollowTheAlphabet() {
    std::vector<QRect> extents;
    std::vector<QImage> tiles;
    for (int index = 0; index < 29; ++index) {
        tiles.emplace_back(letterResource(index));
        extents.push_back(extentOf(tiles.back(), isTeal));
        QVERIFY(!extents.back().isEmpty());
    }
    constexpr int I = 8, H = 7, O = 14, Q = 16;
    for (int index = 0; index < 29; ++index) {
        if (index != I)
            QVERIFY2(extents[index].width() > extents[I].width() + 4,
                     qPrintable(letterResource(index)));
        if (index != Q && index < 26)
            QVERIFY2(extents[Q].bottom() > extents[index].bottom() + 2,
                     qPrintable(letterResource(index)));
    }
    // "H" has its crossbar at the middle, "O" its hole.
    QVERIFY(isTeal(tiles[H].pixel(extents[H].center())));
    QVERIFY(!isTeal(tiles[O].pixel(extents[O].center())));
}

void TestAssets::backgroundIsAProgressiveJpeg() {
    const QByteArray bytes = resourceBytes(QStringLiteral(":/pictures/Background.jpg"));
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(jpegFrameMarker(bytes), 0xC2);
}

void TestAssets::backgroundRunsFromRedToYellowUnderAGreenTitle() {
    const QImage background(QStringLiteral(":/pictures/Background.jpg"));
    QVERIFY(!background.isNull());

    for (int x : {5, 275, 544}) {
        const QColor top = background.pixelColor(x, 2);
        const QColor bottom = background.pixelColor(x, 447);
        QVERIFY2(top.red() > 200 && top.green() < 60 && top.blue() < 60, qPrintable(top.name()));
        QVERIFY2(bottom.red() > 200 && bottom.green() > 180 && bottom.blue() < 80,
                 qPrintable(bottom.name()));
    }

    // The green title is about 280 pixels wide, centred, between y = 15 and y = 85; nothing
    // else in the picture is green.
    const QRect title = extentOf(background, [](QRgb pixel) {
        return qGreen(pixel) > qRed(pixel) + 40 && qGreen(pixel) > qBlue(pixel) + 40;
    });
    QVERIFY(!title.isEmpty());
    QVERIFY2(title.top() >= 15 && title.bottom() <= 85,
             qPrintable(QStringLiteral("rows %1 to %2").arg(title.top()).arg(title.bottom())));
    QVERIFY2(title.width() >= 250 && title.width() <= 300,
             qPrintable(QStringLiteral("width %1").arg(title.width())));
    QVERIFY(qAbs(title.center().x() - 275) <= 5);
}

void TestAssets::arrowIsAFourBitBitmapInThreeColours() {
    const QByteArray bytes = resourceBytes(QStringLiteral(":/pictures/Arrow.bmp"));
    const BmpHeader header = readBmpHeader(bytes);
    QVERIFY(header.valid);
    QCOMPARE(header.width, 20);
    QCOMPARE(header.height, 20);
    QCOMPARE(header.bitsPerPixel, 4);
    QCOMPARE(header.compression, 0u);
    QCOMPARE(header.fileSize, static_cast<std::uint32_t>(bytes.size()));

    const QImage arrow = QImage::fromData(bytes, "BMP");
    QCOMPARE(arrow.size(), QSize(20, 20));
    const QRgb white = qRgb(255, 255, 255), green = qRgb(0, 255, 0), black = qRgb(0, 0, 0);
    QMap<QRgb, int> counts;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QRgb pixel = arrow.pixel(x, y) | 0xFF000000;
            QVERIFY2(pixel == white || pixel == green || pixel == black,
                     qPrintable(
                         QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(QColor(pixel).name())));
            ++counts[pixel];
        }
    QVERIFY(counts[green] > 0 && counts[black] > 0);
    // The program takes the bottom-left pixel as the transparent colour.
    QCOMPARE(arrow.pixel(0, 19) | 0xFF000000, white);

    // Pointing up: the widest row is the head's base, above the narrower shaft.
    int widestRow = -1, widest = 0;
    for (int y = 0; y < 20; ++y) {
        int width = 0;
        for (int x = 0; x < 20; ++x)
            width += (arrow.pixel(x, y) | 0xFF000000) != white;
        if (width > widest) {
            widest = width;
            widestRow = y;
        }
    }
    QVERIFY(widestRow >= 0 && widestRow < 10);
    // Every green pixel is enclosed by the outline, never touching white.
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 19; ++x)
            if ((arrow.pixel(x, y) | 0xFF000000) == green)
                for (const QPoint& step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    QVERIFY((arrow.pixel(QPoint(x, y) + step) | 0xFF000000) != white);
}

void TestAssets::highScoreBackgroundIsA24BitBitmap() {
    const QByteArray bytes = resourceBytes(QStringLiteral(":/pictures/HighScoreBackground.bmp"));
    const BmpHeader header = readBmpHeader(bytes);
    QVERIFY(header.valid);
    QCOMPARE(header.width, 375);
    QCOMPARE(header.height, 500);
    QCOMPARE(header.bitsPerPixel, 24);
    QCOMPARE(header.compression, 0u);
    QCOMPARE(header.fileSize, static_cast<std::uint32_t>(bytes.size()));
}

void TestAssets::highScoreRowsFollowTheGradient_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("top: pure yellow") << 0 << QColor(255, 255, 0);
    QTest::newRow("second row") << 1 << QColor(254, 254, 0);
    QTest::newRow("before the middle") << 249 << QColor(127, 127, 127);
    QTest::newRow("after the middle") << 250 << QColor(127, 127, 127);
    QTest::newRow("row 100") << 100 << QColor(203, 203, 51);
    QTest::newRow("last but one") << 498 << QColor(0, 0, 254);
    QTest::newRow("bottom: pure blue") << 499 << QColor(0, 0, 255);
}

void TestAssets::highScoreRowsFollowTheGradient() {
    QFETCH(int, row);
    QFETCH(QColor, colour);
    const QImage background(QStringLiteral(":/pictures/HighScoreBackground.bmp"));
    QVERIFY(!background.isNull());
    QCOMPARE(background.pixelColor(0, row), colour);
    QCOMPARE(background.pixelColor(374, row), colour);
}

void TestAssets::highScoreEveryRowFollowsTheGradient() {
    const QImage background(QStringLiteral(":/pictures/HighScoreBackground.bmp"));
    QCOMPARE(background.size(), QSize(375, 500));
    for (int y = 0; y < 500; ++y) {
        const int yellow = 255 * (499 - y) / 499;
        const int blue = 255 * y / 499;
        const QRgb expected = qRgb(yellow, yellow, blue);
        for (int x = 0; x < 375; ++x)
            if (background.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(background.pixelColor(x, y).name())
                                     .arg(QColor(expected).name())));
    }
}

void TestAssets::cursorsAreOutlinedHandsUnderTheHotSpot_data() {
    QTest::addColumn<QString>("resource");
    QTest::newRow("grab") << ":/cursors/Grab.png";
    QTest::newRow("grabbing") << ":/cursors/Grabbing.png";
}

void TestAssets::cursorsAreOutlinedHandsUnderTheHotSpot() {
    QFETCH(QString, resource);
    const QImage cursor = QImage(resource).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(cursor.size(), QSize(32, 32));

    // Monochrome: opaque black or white, or fully transparent.
    int black = 0, white = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = cursor.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            QCOMPARE(qAlpha(pixel), 255);
            if (pixel == qRgb(0, 0, 0))
                ++black;
            else if (pixel == qRgb(255, 255, 255))
                ++white;
            else
                QFAIL(qPrintable(
                    QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(QColor(pixel).name())));
        }
    QVERIFY(black > 30 && white > 100);

    // The hot spot (7, 7) grips with the hand itself, not with empty space beside it.
    QCOMPARE(cursor.pixel(7, 7), qRgb(255, 255, 255));
    QCOMPARE(qAlpha(cursor.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(cursor.pixel(31, 31)), 0);

    // The white hand is closed off by black: no white pixel touches transparency.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (cursor.pixel(x, y) == qRgb(255, 255, 255))
                for (const QPoint& step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = QPoint(x, y) + step;
                    QVERIFY(cursor.rect().contains(next));
                    QVERIFY(qAlpha(cursor.pixel(next)) == 255);
                }
}

void TestAssets::doubleSizePicturesAreDrawnAnew_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("doubleSize");
    // Whether the small picture has edges that a smooth enlargement would blur; a gradient
    // of one colour per row has none.
    QTest::addColumn<bool>("hasEdges");
    QTest::newRow("background") << ":/pictures/Background.jpg"
                                << ":/pictures/Background@2x.jpg" << true;
    QTest::newRow("arrow") << ":/pictures/Arrow.bmp"
                           << ":/pictures/Arrow@2x.png" << true;
    QTest::newRow("high-score background") << ":/pictures/HighScoreBackground.bmp"
                                           << ":/pictures/HighScoreBackground@2x.png" << false;
    QTest::newRow("grab") << ":/cursors/Grab.png"
                          << ":/cursors/Grab@2x.png" << true;
    QTest::newRow("grabbing") << ":/cursors/Grabbing.png"
                              << ":/cursors/Grabbing@2x.png" << true;
    QTest::newRow("icon") << ":/icon/Mirelo.png"
                          << ":/icon/Mirelo@2x.png" << true;
    for (int index = 0; index < 29; ++index)
        QTest::newRow(qPrintable(letterResource(index)))
            << letterResource(index)
            << QStringLiteral(":/pictures/Letter%1@2x.png").arg(index, 2, 10, QLatin1Char('0'))
            << true;
}

void TestAssets::doubleSizePicturesAreDrawnAnew() {
    QFETCH(QString, resource);
    QFETCH(QString, doubleSize);
    QFETCH(bool, hasEdges);
    QCOMPARE(doubleSizePictureName(resource), doubleSize);
    const QImage small(resource), large(doubleSize);
    QVERIFY(!small.isNull());
    QVERIFY2(!large.isNull(), qPrintable(doubleSize));
    QCOMPARE(large.size(), small.size() * 2);

    // The same picture: brought down to the small size, it looks like the small one.
    const QImage reduced =
        rgba(large).scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double sameness = meanDifference(reduced, small);
    QVERIFY2(sameness < 12, qPrintable(QStringLiteral("differs by %1 on average").arg(sameness)));

    // Not an enlargement: doubling every pixel gives no uneven 2 x 2 block, and a smooth
    // enlargement blurs the edges that the larger picture draws sharp.
    const double uneven = unevenBlocks(large);
    QVERIFY2(uneven > 0.03, qPrintable(QStringLiteral("%1 of the blocks are uneven").arg(uneven)));
    if (hasEdges) {
        const QImage smooth =
            rgba(small).scaled(large.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double sharp = detail(large), blurred = detail(smooth);
        QVERIFY2(sharp > blurred * 1.4,
                 qPrintable(QStringLiteral("detail %1, enlarged %2").arg(sharp).arg(blurred)));
    }
}

void TestAssets::doubleSizeArrowKeepsItsColoursAndKey() {
    const QImage arrow(QStringLiteral(":/pictures/Arrow@2x.png"));
    QCOMPARE(arrow.size(), QSize(40, 40));
    const QRgb white = qRgb(255, 255, 255), green = qRgb(0, 255, 0), black = qRgb(0, 0, 0);
    QMap<QRgb, int> counts;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ++counts[arrow.pixel(x, y) | 0xFF000000];
    QCOMPARE(counts.size(), 3);
    QVERIFY(counts[green] > counts[black] && counts[black] > 0);
    // The bottom-left pixel is the transparent colour, as in the small arrow.
    QCOMPARE(arrow.pixel(0, 39) | 0xFF000000, white);
}

void TestAssets::doubleSizeCursorsGripUnderTheHotSpot_data() {
    cursorsAreOutlinedHandsUnderTheHotSpot_data();
}

// The hot spot (7, 7) of the layout covers the pixels (14, 14) to (15, 15) of the larger
// hand; they lie on the hand, and the hand is outlined like the small one.
void TestAssets::doubleSizeCursorsGripUnderTheHotSpot() {
    QFETCH(QString, resource);
    const QImage cursor =
        QImage(doubleSizePictureName(resource)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(cursor.size(), QSize(64, 64));
    for (const QPoint& spot : {QPoint(14, 14), QPoint(15, 15)})
        QCOMPARE(cursor.pixel(spot), qRgb(255, 255, 255));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb pixel = cursor.pixel(x, y);
            QVERIFY(qAlpha(pixel) == 0 || pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
            // No white pixel touches transparency.
            if (pixel == qRgb(255, 255, 255))
                for (const QPoint& step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    QCOMPARE(qAlpha(cursor.pixel(QPoint(x, y) + step)), 255);
        }
}

QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
