// Makes every picture the game shows: the main window's background, the 29 letter tiles, the
// hint arrow, the high-score window's background, the two hand cursors and the program icon.
//
// Usage: mirelo-make-pictures <assets folder>
//
// The output is committed and embedded by the build; this program is the only way to change
// it. All randomness comes from fixed seeds so that a rerun rewrites the same bytes.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Small numeric helpers

double clamp01(double v) {
    return std::min(1.0, std::max(0.0, v));
}

int toByte(double v) {
    return static_cast<int>(std::lround(std::min(255.0, std::max(0.0, v))));
}

QColor mix(const QColor& a, const QColor& b, double t) {
    t = clamp01(t);
    return QColor(toByte(a.red() + (b.red() - a.red()) * t),
                  toByte(a.green() + (b.green() - a.green()) * t),
                  toByte(a.blue() + (b.blue() - a.blue()) * t));
}

// Smooth value noise on a wrapping lattice. std::mt19937 is specified bit for bit by the
// standard, unlike the distributions, so the lattice is the same with every compiler.
class ValueNoise {
  public:
    explicit ValueNoise(std::uint32_t seed) {
        std::mt19937 random(seed);
        for (float& v : lattice_)
            v = static_cast<float>(random() / 4294967295.0);
    }

    double at(double x, double y) const {
        const double fx = std::floor(x), fy = std::floor(y);
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        const double tx = smooth(x - fx), ty = smooth(y - fy);
        const double top = lerp(cell(x0, y0), cell(x0 + 1, y0), tx);
        const double bottom = lerp(cell(x0, y0 + 1), cell(x0 + 1, y0 + 1), tx);
        return lerp(top, bottom, ty);
    }

    // Several octaves summed, in 0..1.
    double fractal(double x, double y, int octaves) const {
        double sum = 0, weight = 1, total = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += at(x, y) * weight;
            total += weight;
            x *= 2.03;
            y *= 2.03;
            weight *= 0.5;
        }
        return sum / total;
    }

  private:
    static constexpr int Size = 64;
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }
    double cell(int x, int y) const {
        return lattice_[static_cast<std::size_t>(((y & (Size - 1)) * Size) + (x & (Size - 1)))];
    }
    std::array<float, Size * Size> lattice_{};
};

// A single-channel float picture, used for masks, blurs and height maps.
struct Field {
    int width = 0, height = 0;
    std::vector<double> values;

    Field(int w, int h) : width(w), height(h), values(static_cast<std::size_t>(w * h), 0.0) {}
    double at(int x, int y) const {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return values[static_cast<std::size_t>(y * width + x)];
    }
    double& ref(int x, int y) { return values[static_cast<std::size_t>(y * width + x)]; }
};

// The coverage of a filled path, antialiased, as a field of 0..1.
Field pathCoverage(const QPainterPath& path, int width, int height) {
    QImage mask(width, height, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, Qt::white);
    }
    Field field(width, height);
    for (int y = 0; y < height; ++y) {
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < width; ++x)
            field.ref(x, y) = line[x] / 255.0;
    }
    return field;
}

// Three box passes approximate a Gaussian closely enough for shadows and bevels.
Field blurred(const Field& source, int radius) {
    Field current = source;
    for (int pass = 0; pass < 3; ++pass) {
        Field horizontal(current.width, current.height);
        for (int y = 0; y < current.height; ++y)
            for (int x = 0; x < current.width; ++x) {
                double sum = 0;
                for (int k = -radius; k <= radius; ++k)
                    sum += current.at(x + k, y);
                horizontal.ref(x, y) = sum / (2 * radius + 1);
            }
        Field vertical(current.width, current.height);
        for (int y = 0; y < current.height; ++y)
            for (int x = 0; x < current.width; ++x) {
                double sum = 0;
                for (int k = -radius; k <= radius; ++k)
                    sum += horizontal.at(x, y + k);
                vertical.ref(x, y) = sum / (2 * radius + 1);
            }
        current = std::move(vertical);
    }
    return current;
}

// Text as an outline, so that it can be measured to the pixel and scaled to fit a box.
QPainterPath textPath(const QString& family, int pixelSize, const QString& text,
                      QFont::Weight weight = QFont::Bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// Raises a picture's edge into a bevel: lit from the top left, shaded at the bottom right,
// strongest at the rim.
void raiseEdge(QImage& image, int bevel, const QColor& shade) {
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int fromLeft = x, fromTop = y;
            const int fromRight = width - 1 - x, fromBottom = height - 1 - y;
            const int litDistance = std::min(fromLeft, fromTop);
            const int shadeDistance = std::min(fromRight, fromBottom);
            if (std::min(litDistance, shadeDistance) >= bevel)
                continue;
            // At the two mixed corners the diagonal decides, as on a real bevelled frame.
            const bool lit =
                litDistance < shadeDistance ||
                (litDistance == shadeDistance && fromLeft + fromTop < fromRight + fromBottom);
            const int distance = lit ? litDistance : shadeDistance;
            const double strength = (bevel - distance) / double(bevel);
            const QColor colour = QColor::fromRgb(image.pixel(x, y));
            image.setPixel(x, y,
                           (lit ? mix(colour, QColor(255, 252, 240), 0.25 + 0.5 * strength)
                                : mix(colour, shade, 0.2 + 0.45 * strength))
                               .rgb());
        }
}

// ---------------------------------------------------------------------------------------------
// Writing files

bool writeFile(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    return file.flush();
}

void putLe16(QByteArray& bytes, int value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

void putLe32(QByteArray& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

// BITMAPFILEHEADER and BITMAPINFOHEADER of an uncompressed bottom-up bitmap.
QByteArray bmpHeaders(int width, int height, int bitsPerPixel, int paletteEntries, int pixelBytes) {
    const int offset = 14 + 40 + 4 * paletteEntries;
    QByteArray bytes;
    bytes.append("BM");
    putLe32(bytes, static_cast<std::uint32_t>(offset + pixelBytes));
    putLe32(bytes, 0); // reserved
    putLe32(bytes, static_cast<std::uint32_t>(offset));
    putLe32(bytes, 40);
    putLe32(bytes, static_cast<std::uint32_t>(width));
    putLe32(bytes, static_cast<std::uint32_t>(height)); // positive: rows stored bottom-up
    putLe16(bytes, 1);                                  // planes
    putLe16(bytes, bitsPerPixel);
    putLe32(bytes, 0); // BI_RGB, no compression
    putLe32(bytes, static_cast<std::uint32_t>(pixelBytes));
    putLe32(bytes, 3780); // 96 dots per inch, in dots per metre
    putLe32(bytes, 3780);
    putLe32(bytes, static_cast<std::uint32_t>(paletteEntries));
    putLe32(bytes, 0); // all colours important
    return bytes;
}

// Qt's own writer chooses the bit depth itself; the game's bitmaps must be plain 24-bit ones.
QByteArray bmp24(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int rowBytes = (image.width() * 3 + 3) & ~3;
    QByteArray bytes = bmpHeaders(image.width(), image.height(), 24, 0, rowBytes * image.height());
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            bytes.append(static_cast<char>(qBlue(line[x])));
            bytes.append(static_cast<char>(qGreen(line[x])));
            bytes.append(static_cast<char>(qRed(line[x])));
        }
        bytes.append(QByteArray(rowBytes - image.width() * 3, '\0'));
    }
    return bytes;
}

// The 16 colours of the standard Windows palette, in their usual order.
const std::array<QRgb, 16> WindowsPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// A 4-bit bitmap from palette indices (row-major, top row first). Qt cannot write this depth.
QByteArray bmp4(int width, int height, const std::vector<int>& indices) {
    const int rowBytes = ((width + 1) / 2 + 3) & ~3;
    QByteArray bytes = bmpHeaders(width, height, 4, 16, rowBytes * height);
    for (QRgb colour : WindowsPalette) {
        bytes.append(static_cast<char>(qBlue(colour)));
        bytes.append(static_cast<char>(qGreen(colour)));
        bytes.append(static_cast<char>(qRed(colour)));
        bytes.append('\0');
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const int index = indices[static_cast<std::size_t>(y * width + x)] & 0x0F;
            // The left pixel of each pair sits in the high nibble.
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        bytes.append(row);
    }
    return bytes;
}

// ---------------------------------------------------------------------------------------------
// Main window background: red to yellow, with the embossed green title

constexpr int BackgroundWidth = 550;
constexpr int BackgroundHeight = 450;

QImage makeBackground() {
    QImage image(BackgroundWidth, BackgroundHeight, QImage::Format_RGB32);
    const ValueNoise grain(
        0x4D49524C); // a faint cloudiness keeps the wide gradient from looking flat
    for (int y = 0; y < BackgroundHeight; ++y) {
        const double t = y / double(BackgroundHeight - 1);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < BackgroundWidth; ++x) {
            // A soft sheen across the upper middle, darkening gently towards the corners.
            const double dx = (x - BackgroundWidth / 2.0) / BackgroundWidth;
            const double dy = (y - BackgroundHeight * 0.3) / BackgroundHeight;
            const double vignette = 1.0 - 0.10 * (dx * dx + dy * dy) * 2.2;
            const double cloud = (grain.fractal(x / 48.0, y / 48.0, 4) - 0.5) * 14.0;
            const double red = 255.0 * vignette - 6.0 + cloud * 0.4;
            const double green = (255.0 * t) * vignette + cloud;
            const double blue = 10.0 * t + cloud * 0.3;
            line[x] = qRgb(toByte(red), toByte(green), toByte(blue));
        }
    }

    // The title: scaled to about 280 pixels wide and centred between y = 15 and y = 85, with
    // room left for its bevel and shadow inside that band.
    QPainterPath title = textPath(QStringLiteral("DejaVu Sans"), 100, QStringLiteral("Mirelo"));
    const QRectF bounds = title.boundingRect();
    const double scale = std::min(280.0 / bounds.width(), 62.0 / bounds.height());
    QTransform place;
    place.translate(BackgroundWidth / 2.0 - bounds.width() * scale / 2.0,
                    49.0 - bounds.height() * scale / 2.0);
    place.scale(scale, scale);
    place.translate(-bounds.left(), -bounds.top());
    title = place.map(title);

    const Field coverage = pathCoverage(title, BackgroundWidth, BackgroundHeight);
    const Field heightMap = blurred(coverage, 2);
    const Field shadow = blurred(coverage, 3);
    const QRectF area = title.boundingRect();
    const QColor outline(0, 70, 10);
    const QColor greenTop(110, 230, 90);
    const QColor greenBottom(0, 140, 30);

    for (int y = 0; y < BackgroundHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < BackgroundWidth; ++x) {
            QColor pixel = QColor::fromRgb(line[x]);
            // Drop shadow, cast down and to the right.
            const double shade = shadow.at(x - 3, y - 4);
            if (shade > 0)
                pixel = mix(pixel, QColor(60, 0, 0), shade * 0.55);
            // A dark rim one pixel outside the letters keeps them crisp against the red.
            const double rim = std::max({coverage.at(x - 1, y), coverage.at(x + 1, y),
                                         coverage.at(x, y - 1), coverage.at(x, y + 1)});
            if (rim > 0)
                pixel = mix(pixel, outline, rim * 0.9);
            const double inside = coverage.at(x, y);
            if (inside > 0) {
                const double v = clamp01((y - area.top()) / area.height());
                QColor body = mix(greenTop, greenBottom, v);
                // The slope of the blurred mask is the bevel: faces turned to the top-left
                // light are lit, faces turned away fall into shade.
                const double gx = heightMap.at(x + 1, y) - heightMap.at(x - 1, y);
                const double gy = heightMap.at(x, y + 1) - heightMap.at(x, y - 1);
                const double light = (gx + gy) * 2.4;
                body = light > 0 ? mix(body, QColor(235, 255, 220), light * 1.4)
                                 : mix(body, QColor(0, 45, 0), -light);
                pixel = mix(pixel, body, inside);
            }
            line[x] = pixel.rgb();
        }
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Letter tiles

constexpr int TileWidth = 40;
constexpr int TileHeight = 60;
constexpr int TileBevel = 3;

QImage marbleTile(int index) {
    // Each tile gets its own stretch of one marble, so no two look stamped from one mould.
    const ValueNoise veins(0x7A11E5);
    const ValueNoise speckle(0x5EC0 + static_cast<std::uint32_t>(index));
    const double offsetX = 17.0 * index, offsetY = 11.0 * index;
    const QColor beige(238, 225, 196);
    const QColor vein(176, 150, 112);

    QImage tile(TileWidth, TileHeight, QImage::Format_RGB32);
    for (int y = 0; y < TileHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < TileWidth; ++x) {
            const double u = (x + offsetX) / 22.0, v = (y + offsetY) / 22.0;
            const double turbulence = veins.fractal(u, v, 4);
            const double wave = std::sin((u * 1.3 + v * 2.1) * 2.2 + turbulence * 9.0);
            const double veinStrength = std::pow(1.0 - std::fabs(wave), 5.0) * 0.42;
            const double cloud = (veins.fractal(u * 0.7 + 5, v * 0.7 + 9, 3) - 0.5) * 18.0;
            const double grain = (speckle.at(x * 0.9, y * 0.9) - 0.5) * 8.0;
            QColor colour = mix(beige, vein, veinStrength);
            colour =
                QColor(toByte(colour.red() + cloud + grain), toByte(colour.green() + cloud + grain),
                       toByte(colour.blue() + cloud * 0.8 + grain));
            line[x] = colour.rgb();
        }
    }

    raiseEdge(tile, TileBevel, QColor(95, 72, 40));
    return tile;
}

QString letterText(int index) {
    if (index < 26)
        return QString(QChar('A' + index));
    static const QChar umlauts[] = {QChar(0x00C4), QChar(0x00D6), QChar(0x00DC)};
    return QString(umlauts[index - 26]);
}

QImage makeLetter(int index) {
    QImage tile = marbleTile(index);
    const QString family = QStringLiteral("Liberation Sans");
    constexpr int pixelSize = 40;

    // All letters share one baseline, chosen to centre a capital without accent; umlauts
    // keep that baseline and carry their dots above.
    const QRectF capital = textPath(family, pixelSize, QStringLiteral("H")).boundingRect();
    const double baseline = TileHeight / 2.0 + capital.height() / 2.0 + 2.0;

    QPainterPath glyph = textPath(family, pixelSize, letterText(index));
    const QRectF bounds = glyph.boundingRect();
    // Wide capitals (M, W) are narrowed rather than shrunk, so every letter keeps its height.
    const double maxWidth = TileWidth - 2 * TileBevel - 4;
    const double squeeze = std::min(1.0, maxWidth / bounds.width());
    QTransform place;
    place.translate(TileWidth / 2.0, baseline);
    place.scale(squeeze, 1.0);
    place.translate(-bounds.center().x(), 0);
    glyph = place.map(glyph);

    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(glyph.translated(1, 1), QColor(70, 50, 20, 90));
    painter.fillPath(glyph, QColor(0, 128, 128));
    return tile;
}

// ---------------------------------------------------------------------------------------------
// Hint arrow

std::vector<int> makeArrow() {
    constexpr int size = 20;
    constexpr int black = 0, green = 10, white = 15;
    auto inArrow = [](int x, int y) {
        if (x < 0 || y < 0 || x >= size || y >= size)
            return false;
        // Head: rows 1 to 9, widening by one pixel on each side per row, two pixels at the tip.
        if (y >= 1 && y <= 9)
            return x >= 10 - y && x <= 9 + y;
        // Shaft: rows 10 to 18, eight pixels wide.
        return y >= 10 && y <= 18 && x >= 6 && x <= 13;
    };
    std::vector<int> pixels(size * size, white);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (!inArrow(x, y))
                continue;
            const bool edge = !inArrow(x - 1, y) || !inArrow(x + 1, y) || !inArrow(x, y - 1) ||
                              !inArrow(x, y + 1);
            pixels[static_cast<std::size_t>(y * size + x)] = edge ? black : green;
        }
    return pixels;
}

// ---------------------------------------------------------------------------------------------
// High-score window background: one colour per row, yellow at the top to blue at the bottom

QImage makeHighScoreBackground() {
    constexpr int width = 375, height = 500;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const int yellow = 255 * (height - 1 - y) / (height - 1);
        const int blue = 255 * y / (height - 1);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line, line + width, qRgb(yellow, yellow, blue));
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Hand cursors: white hands with a black outline, drawn hard-edged like classic cursors

constexpr int CursorSize = 32;

// Distance from a point to the segment from a to b.
double segmentDistance(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = clamp01(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy));
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// Whether a point lies in the rectangle [left, right] x [top, bottom] with rounded corners.
bool inRoundedRect(double x, double y, double left, double top, double right, double bottom,
                   double radius) {
    const double cx = std::clamp(x, left + radius, right - radius);
    const double cy = std::clamp(y, top + radius, bottom - radius);
    return std::hypot(x - cx, y - cy) <= radius;
}

struct Finger {
    double baseX, baseY, tipX, tipY, radius;
};

// A hand is a body tested at pixel centres, hard-edged like the classic cursors. Every pixel
// outside the body that touches it becomes the black outline; creases are drawn on top.
QImage outlinedHand(const std::function<bool(double, double)>& inBody,
                    const std::vector<QPoint>& creases) {
    auto filled = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < CursorSize && y < CursorSize && inBody(x + 0.5, y + 0.5);
    };
    QImage cursor(CursorSize, CursorSize, QImage::Format_ARGB32);
    cursor.fill(Qt::transparent);
    for (int y = 0; y < CursorSize; ++y)
        for (int x = 0; x < CursorSize; ++x) {
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    touches = touches || filled(x + dx, y + dy);
            if (filled(x, y))
                cursor.setPixel(x, y, qRgba(255, 255, 255, 255));
            else if (touches)
                cursor.setPixel(x, y, qRgba(0, 0, 0, 255));
        }
    for (const QPoint& crease : creases)
        cursor.setPixel(crease, qRgba(0, 0, 0, 255));
    return cursor;
}

// Open hand, palm towards the viewer, fingers spread; the hot spot (7, 7) lies in the index
// finger, where the player's eye expects the grip.
QImage makeGrab() {
    const std::vector<Finger> fingers = {{9.5, 15, 6.5, 5.0, 1.45},   // index
                                         {13, 14, 12.5, 2.5, 1.45},   // middle
                                         {17, 14, 18.5, 3.5, 1.45},   // ring
                                         {20.5, 15, 23.5, 7.5, 1.35}, // little
                                         {9, 21, 3.5, 13.0, 1.5}};    // thumb
    return outlinedHand(
        [&](double x, double y) {
            if (inRoundedRect(x, y, 6.5, 13, 23, 25, 3.5) || // palm
                inRoundedRect(x, y, 8.5, 22, 20.5, 28, 0))   // wrist
                return true;
            return std::any_of(fingers.begin(), fingers.end(), [&](const Finger& f) {
                return segmentDistance(x, y, f.baseX, f.baseY, f.tipX, f.tipY) <= f.radius;
            });
        },
        {});
}

// Closed fist seen from the back: four knuckles on top, the thumb folded in at the left; the
// hot spot (7, 7) lies on the index finger's knuckle.
QImage makeGrabbing() {
    const std::array<QPointF, 4> knuckles = {QPointF(7.5, 6.0), QPointF(11.5, 5.0),
                                             QPointF(15.5, 5.0), QPointF(19.5, 6.0)};
    std::vector<QPoint> creases;
    for (int x : {9, 13, 17}) // between the curled fingers
        for (int y = 7; y <= 11; ++y)
            creases.emplace_back(x, y);
    // The folded thumb's edge, curving from the knuckles down to its tip.
    for (const QPoint& p : {QPoint(10, 13), QPoint(10, 14), QPoint(10, 15), QPoint(9, 16),
                            QPoint(8, 17), QPoint(7, 17), QPoint(6, 17)})
        creases.push_back(p);
    return outlinedHand(
        [&](double x, double y) {
            if (inRoundedRect(x, y, 5.5, 9, 23, 24, 4) ||    // back of the hand
                inRoundedRect(x, y, 8.5, 21, 20.5, 27, 0) || // wrist
                inRoundedRect(x, y, 2.5, 12, 9, 19, 2.5))    // thumb
                return true;
            return std::any_of(knuckles.begin(), knuckles.end(), [&](const QPointF& k) {
                return inRoundedRect(x, y, k.x() - 1.6, k.y(), k.x() + 1.6, 13, 1.6);
            });
        },
        creases);
}

// ---------------------------------------------------------------------------------------------
// Program icon: a bevelled orange-to-yellow square with "ABC"

QImage makeIcon(int size) {
    QImage icon(size, size, QImage::Format_RGB32);
    {
        QPainter painter(&icon);
        QLinearGradient shading(0, 0, size, size);
        shading.setColorAt(0.0, QColor(255, 120, 0));
        shading.setColorAt(1.0, QColor(255, 230, 0));
        painter.fillRect(icon.rect(), shading);
    }
    // The bevel scales with the icon, but never below two pixels so the 32-pixel one shows it.
    const int bevel = std::max(2, size / 16);
    raiseEdge(icon, bevel, QColor(130, 55, 0));

    QPainterPath text = textPath(QStringLiteral("Liberation Sans"), size, QStringLiteral("ABC"));
    const QRectF bounds = text.boundingRect();
    const double scale = (size - 2.0 * bevel - size / 8.0) / bounds.width();
    QTransform place;
    place.translate(size / 2.0, size / 2.0);
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(place.map(text), Qt::black);
    painter.end();
    return icon.convertToFormat(QImage::Format_RGB888);
}

// ---------------------------------------------------------------------------------------------

bool savePng(const QImage& image, const QString& fileName) {
    QImageWriter writer(fileName, "png");
    return writer.write(image);
}

bool saveProgressiveJpeg(const QImage& image, const QString& fileName) {
    QImageWriter writer(fileName, "jpeg");
    writer.setQuality(95);
    writer.setOptimizedWrite(true);
    // Progressive, like the original picture: it builds up in passes when decoded.
    writer.setProgressiveScanWrite(true);
    return writer.write(image);
}

} // namespace

int main(int argc, char** argv) {
    // Text is drawn through fonts, which needs a GUI application but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    for (const char* folder : {"pictures", "cursors", "icon"})
        if (!assets.mkpath(QString::fromLatin1(folder))) {
            std::fprintf(stderr, "cannot create %s in %s\n", folder, argv[1]);
            return 1;
        }

    bool ok = true;
    auto check = [&](bool written, const QString& name) {
        if (!written) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(name));
            ok = false;
        }
    };
    auto path = [&](const char* name) { return assets.filePath(QString::fromLatin1(name)); };

    check(saveProgressiveJpeg(makeBackground(), path("pictures/Background.jpg")),
          path("pictures/Background.jpg"));
    for (int index = 0; index < 29; ++index) {
        const QString name =
            assets.filePath(QStringLiteral("pictures/Letter%1.bmp").arg(index, 2, 10, QChar('0')));
        check(writeFile(name, bmp24(makeLetter(index))), name);
    }
    check(writeFile(path("pictures/Arrow.bmp"), bmp4(20, 20, makeArrow())),
          path("pictures/Arrow.bmp"));
    check(writeFile(path("pictures/HighScoreBackground.bmp"), bmp24(makeHighScoreBackground())),
          path("pictures/HighScoreBackground.bmp"));
    check(savePng(makeGrab(), path("cursors/Grab.png")), path("cursors/Grab.png"));
    check(savePng(makeGrabbing(), path("cursors/Grabbing.png")), path("cursors/Grabbing.png"));
    check(savePng(makeIcon(32), path("icon/Mirelo.png")), path("icon/Mirelo.png"));
    check(savePng(makeIcon(128), path("icon/Mirelo-128.png")), path("icon/Mirelo-128.png"));
    return ok ? 0 : 1;
}
