// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
#include <QList>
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

// The same picture as bmp4() makes, as an image in the 16 colours.
QImage paletteImage(int width, int height, const std::vector<int>& indices) {
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(WindowsPalette.begin(), WindowsPalette.end()));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           static_cast<uint>(indices[static_cast<std::size_t>(y * width + x)]));
    return image;
}

// ---------------------------------------------------------------------------------------------
// Main window background: red to yellow, with the embossed green title

constexpr int BackgroundWidth = 550;
constexpr int BackgroundHeight = 450;

// Every picture is drawn at a scale: 1 for the pictures the window's layout is measured in, 2
// for screens with twice as many pixels. At scale 2 everything is drawn anew at that
// resolution (finer grain, smoother letters, wider bevels in device pixels), never enlarged
// from the small picture. At scale 1 each drawing is exactly the one the game always had.
QImage makeBackground(int scale) {
    const int width = BackgroundWidth * scale, height = BackgroundHeight * scale;
    QImage image(width, height, QImage::Format_RGB32);
    const ValueNoise grain(
        0x4D49524C); // a faint cloudiness keeps the wide gradient from looking flat
    for (int y = 0; y < height; ++y) {
        const double t = y / double(height - 1);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // A soft sheen across the upper middle, darkening gently towards the corners.
            const double dx = (x - width / 2.0) / width;
            const double dy = (y - height * 0.3) / height;
            const double vignette = 1.0 - 0.10 * (dx * dx + dy * dy) * 2.2;
            const double cloud =
                (grain.fractal(x / (48.0 * scale), y / (48.0 * scale), 4) - 0.5) * 14.0;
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
    const double fit = std::min(280.0 / bounds.width(), 62.0 / bounds.height()) * scale;
    QTransform place;
    place.translate(width / 2.0 - bounds.width() * fit / 2.0,
                    49.0 * scale - bounds.height() * fit / 2.0);
    place.scale(fit, fit);
    place.translate(-bounds.left(), -bounds.top());
    title = place.map(title);

    const Field coverage = pathCoverage(title, width, height);
    const Field heightMap = blurred(coverage, 2 * scale);
    const Field shadow = blurred(coverage, 3 * scale);
    const QRectF area = title.boundingRect();
    const QColor outline(0, 70, 10);
    const QColor greenTop(110, 230, 90);
    const QColor greenBottom(0, 140, 30);

    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QColor pixel = QColor::fromRgb(line[x]);
            // Drop shadow, cast down and to the right.
            const double shade = shadow.at(x - 3 * scale, y - 4 * scale);
            if (shade > 0)
                pixel = mix(pixel, QColor(60, 0, 0), shade * 0.55);
            // A dark rim one pixel of the layout outside the letters keeps them crisp against
            // the red.
            double rim = 0;
            for (int step = 1; step <= scale; ++step)
                rim = std::max({rim, coverage.at(x - step, y), coverage.at(x + step, y),
                                coverage.at(x, y - step), coverage.at(x, y + step)});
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
                const double light = (gx + gy) * 2.4 * scale;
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

QImage marbleTile(int index, int scale) {
    // Each tile gets its own stretch of one marble, so no two look stamped from one mould.
    const ValueNoise veins(0x7A11E5);
    const ValueNoise speckle(0x5EC0 + static_cast<std::uint32_t>(index));
    const double offsetX = 17.0 * index * scale, offsetY = 11.0 * index * scale;
    const double veinSpan = 22.0 * scale;
    const QColor beige(238, 225, 196);
    const QColor vein(176, 150, 112);

    const int width = TileWidth * scale, height = TileHeight * scale;
    QImage tile(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double u = (x + offsetX) / veinSpan, v = (y + offsetY) / veinSpan;
            const double turbulence = veins.fractal(u, v, 4);
            const double wave = std::sin((u * 1.3 + v * 2.1) * 2.2 + turbulence * 9.0);
            const double veinStrength = std::pow(1.0 - std::fabs(wave), 5.0) * 0.42;
            const double cloud = (veins.fractal(u * 0.7 + 5, v * 0.7 + 9, 3) - 0.5) * 18.0;
            const double grain =
                (speckle.at(x / double(scale) * 0.9, y / double(scale) * 0.9) - 0.5) * 8.0;
            QColor colour = mix(beige, vein, veinStrength);
            colour =
                QColor(toByte(colour.red() + cloud + grain), toByte(colour.green() + cloud + grain),
                       toByte(colour.blue() + cloud * 0.8 + grain));
            line[x] = colour.rgb();
        }
    }

    raiseEdge(tile, TileBevel * scale, QColor(95, 72, 40));
    return tile;
}

QString letterText(int index) {
    if (index < 26)
        return QString(QChar('A' + index));
    static const QChar umlauts[] = {QChar(0x00C4), QChar(0x00D6), QChar(0x00DC)};
    return QString(umlauts[index - 26]);
}

QImage makeLetter(int index, int scale) {
    QImage tile = marbleTile(index, scale);
    const QString family = QStringLiteral("Liberation Sans");
    const int pixelSize = 40 * scale;
    const int width = TileWidth * scale, height = TileHeight * scale;

    // All letters share one baseline, chosen to centre a capital without accent; umlauts
    // keep that baseline and carry their dots above.
    const QRectF capital = textPath(family, pixelSize, QStringLiteral("H")).boundingRect();
    const double baseline = height / 2.0 + capital.height() / 2.0 + 2.0 * scale;

    QPainterPath glyph = textPath(family, pixelSize, letterText(index));
    const QRectF bounds = glyph.boundingRect();
    // Wide capitals (M, W) are narrowed rather than shrunk, so every letter keeps its height.
    const double maxWidth = width - (2 * TileBevel + 4) * scale;
    const double squeeze = std::min(1.0, maxWidth / bounds.width());
    QTransform place;
    place.translate(width / 2.0, baseline);
    place.scale(squeeze, 1.0);
    place.translate(-bounds.center().x(), 0);
    glyph = place.map(glyph);

    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(glyph.translated(scale, scale), QColor(70, 50, 20, 90));
    painter.fillPath(glyph, QColor(0, 128, 128));
    return tile;
}

// ---------------------------------------------------------------------------------------------
// Hint arrow

constexpr int ArrowSize = 20;

// The arrow in palette indices, row by row. Its head widens by one pixel of the layout on
// each side per row of the layout; at scale 2 that is one device pixel per device row, a
// finer staircase, and the outline stays one pixel of the layout thick.
std::vector<int> makeArrow(int scale) {
    const int size = ArrowSize * scale;
    constexpr int black = 0, green = 10, white = 15;
    auto inArrow = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= size || y >= size)
            return false;
        // Head: rows 1 to 9, widening by one pixel on each side per row, two pixels at the tip.
        if (y >= scale && y < 10 * scale)
            return x >= 10 * scale - y && x < 10 * scale + y;
        // Shaft: rows 10 to 18, eight pixels wide.
        return y >= 10 * scale && y < 19 * scale && x >= 6 * scale && x < 14 * scale;
    };
    std::vector<int> pixels(static_cast<std::size_t>(size * size), white);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (!inArrow(x, y))
                continue;
            bool edge = false;
            for (int step = 1; step <= scale; ++step)
                edge = edge || !inArrow(x - step, y) || !inArrow(x + step, y) ||
                       !inArrow(x, y - step) || !inArrow(x, y + step);
            pixels[static_cast<std::size_t>(y * size + x)] = edge ? black : green;
        }
    return pixels;
}

// ---------------------------------------------------------------------------------------------
// High-score window background: one colour per row, yellow at the top to blue at the bottom

QImage makeHighScoreBackground(int scale) {
    const int width = 375 * scale, height = 500 * scale;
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

// A crease: a line through the centres of the pixels of the layout it darkens.
using Crease = std::vector<QPointF>;

// A hand is a body tested at pixel centres, hard-edged like the classic cursors. Every pixel
// outside the body within one pixel of the layout of it becomes the black outline; creases,
// one pixel of the layout wide, are drawn on top. Body and creases are given in pixels of the
// layout; at scale 2 each is traced anew on the finer grid.
QImage outlinedHand(int scale, const std::function<bool(double, double)>& inBody,
                    const std::vector<Crease>& creases) {
    const int size = CursorSize * scale;
    auto filled = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size &&
               inBody((x + 0.5) / scale, (y + 0.5) / scale);
    };
    auto onCrease = [&](int x, int y) {
        const double px = (x + 0.5) / scale, py = (y + 0.5) / scale;
        for (const Crease& crease : creases)
            for (std::size_t i = 0; i + 1 < crease.size(); ++i)
                if (segmentDistance(px, py, crease[i].x(), crease[i].y(), crease[i + 1].x(),
                                    crease[i + 1].y()) <= 0.5)
                    return true;
        return false;
    };
    QImage cursor(size, size, QImage::Format_ARGB32);
    cursor.fill(Qt::transparent);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            bool touches = false;
            for (int dy = -scale; dy <= scale; ++dy)
                for (int dx = -scale; dx <= scale; ++dx)
                    touches = touches || filled(x + dx, y + dy);
            if (filled(x, y))
                cursor.setPixel(x, y, qRgba(255, 255, 255, 255));
            else if (touches)
                cursor.setPixel(x, y, qRgba(0, 0, 0, 255));
            if (onCrease(x, y))
                cursor.setPixel(x, y, qRgba(0, 0, 0, 255));
        }
    return cursor;
}

// Open hand, palm towards the viewer, fingers spread; the hot spot (7, 7) lies in the index
// finger, where the player's eye expects the grip.
QImage makeGrab(int scale) {
    const std::vector<Finger> fingers = {{9.5, 15, 6.5, 5.0, 1.45},   // index
                                         {13, 14, 12.5, 2.5, 1.45},   // middle
                                         {17, 14, 18.5, 3.5, 1.45},   // ring
                                         {20.5, 15, 23.5, 7.5, 1.35}, // little
                                         {9, 21, 3.5, 13.0, 1.5}};    // thumb
    return outlinedHand(
        scale,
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
QImage makeGrabbing(int scale) {
    const std::array<QPointF, 4> knuckles = {QPointF(7.5, 6.0), QPointF(11.5, 5.0),
                                             QPointF(15.5, 5.0), QPointF(19.5, 6.0)};
    std::vector<Crease> creases;
    for (double x : {9.5, 13.5, 17.5}) // between the curled fingers
        creases.push_back({QPointF(x, 7.5), QPointF(x, 11.5)});
    // The folded thumb's edge, curving from the knuckles down to its tip.
    creases.push_back({QPointF(10.5, 13.5), QPointF(10.5, 15.5), QPointF(9.5, 16.5),
                       QPointF(8.5, 17.5), QPointF(6.5, 17.5)});
    return outlinedHand(
        scale,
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

// The bevel scales with the icon, but never below two pixels so the 32-pixel one shows it.
int iconBevel(int size) {
    return std::max(2, size / 16);
}

// "ABC" in black, fitted between the bevels of an icon of the given size.
QPainterPath iconLettering(int size) {
    const QPainterPath text =
        textPath(QStringLiteral("Liberation Sans"), size, QStringLiteral("ABC"));
    const QRectF bounds = text.boundingRect();
    const double scale = (size - 2.0 * iconBevel(size) - size / 8.0) / bounds.width();
    QTransform place;
    place.translate(size / 2.0, size / 2.0);
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    return place.map(text);
}

QImage makeIcon(int size) {
    QImage icon(size, size, QImage::Format_RGB32);
    {
        QPainter painter(&icon);
        QLinearGradient shading(0, 0, size, size);
        shading.setColorAt(0.0, QColor(255, 120, 0));
        shading.setColorAt(1.0, QColor(255, 230, 0));
        painter.fillRect(icon.rect(), shading);
    }
    raiseEdge(icon, iconBevel(size), QColor(130, 55, 0));

    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(iconLettering(size), Qt::black);
    painter.end();
    return icon.convertToFormat(QImage::Format_RGB888);
}

// The icon as a drawing, for desktops that scale it to any size: the same gradient, bevel and
// lettering as the pictures, in a 128-unit square.
QByteArray iconSvg() {
    constexpr int size = 128;
    const int bevel = iconBevel(size);
    auto number = [](double v) { return QByteArray::number(v, 'f', 2); };
    QByteArray path;
    const QPainterPath lettering = iconLettering(size);
    for (int i = 0; i < lettering.elementCount(); ++i) {
        const QPainterPath::Element e = lettering.elementAt(i);
        if (e.isMoveTo())
            path += (i ? " M" : "M") + number(e.x) + ',' + number(e.y);
        else if (e.isLineTo())
            path += " L" + number(e.x) + ',' + number(e.y);
        else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = lettering.elementAt(i + 1);
            const QPainterPath::Element end = lettering.elementAt(i + 2);
            path += " C" + number(e.x) + ',' + number(e.y) + ' ' + number(c2.x) + ',' +
                    number(c2.y) + ' ' + number(end.x) + ',' + number(end.y);
            i += 2;
        }
    }
    const QByteArray s = QByteArray::number(size), b = QByteArray::number(bevel),
                     inner = QByteArray::number(size - bevel);
    // Each side of the bevel is lightest (or darkest) at the rim and fades inwards.
    auto side = [&](const char* points, const char* gradient) {
        return QByteArray("  <polygon points=\"") + points + "\" fill=\"url(#" + gradient +
               ")\"/>\n";
    };
    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s +
           "\" viewBox=\"0 0 " + s + ' ' + s + "\">\n";
    svg += "  <title>Mirelo</title>\n  <defs>\n";
    svg += "    <linearGradient id=\"shading\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" "
           "y1=\"0\" x2=\"" +
           s + "\" y2=\"" + s + "\">\n";
    svg += "      <stop offset=\"0\" stop-color=\"#ff7800\"/>\n";
    svg += "      <stop offset=\"1\" stop-color=\"#ffe600\"/>\n    </linearGradient>\n";
    struct Fade {
        const char *id, *colour;
        double rim, inside;
        int x1, y1, x2, y2;
    };
    const int edge = size - 1;
    for (const Fade& f : {Fade{"lit-top", "#fffcf0", 0.75, 0.25, 0, 0, 0, bevel},
                          Fade{"lit-left", "#fffcf0", 0.75, 0.25, 0, 0, bevel, 0},
                          Fade{"shade-bottom", "#823700", 0.65, 0.2, 0, edge, 0, edge - bevel},
                          Fade{"shade-right", "#823700", 0.65, 0.2, edge, 0, edge - bevel, 0}}) {
        svg += QByteArray("    <linearGradient id=\"") + f.id +
               "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + QByteArray::number(f.x1) + "\" y1=\"" +
               QByteArray::number(f.y1) + "\" x2=\"" + QByteArray::number(f.x2) + "\" y2=\"" +
               QByteArray::number(f.y2) + "\">\n";
        svg += QByteArray("      <stop offset=\"0\" stop-color=\"") + f.colour +
               "\" stop-opacity=\"" + number(f.rim) + "\"/>\n";
        svg += QByteArray("      <stop offset=\"1\" stop-color=\"") + f.colour +
               "\" stop-opacity=\"" + number(f.inside) + "\"/>\n    </linearGradient>\n";
    }
    svg += "  </defs>\n";
    svg += "  <rect width=\"" + s + "\" height=\"" + s + "\" fill=\"url(#shading)\"/>\n";
    svg += side(QByteArray("0,0 " + s + ",0 " + inner + ',' + b + ' ' + b + ',' + b).constData(),
                "lit-top");
    svg += side(QByteArray("0,0 " + b + ',' + b + ' ' + b + ',' + inner + " 0," + s).constData(),
                "lit-left");
    svg += side(
        QByteArray("0," + s + ' ' + b + ',' + inner + ' ' + inner + ',' + inner + ' ' + s + ',' + s)
            .constData(),
        "shade-bottom");
    svg +=
        side(QByteArray(s + ",0 " + s + ',' + s + ' ' + inner + ',' + inner + ' ' + inner + ',' + b)
                 .constData(),
             "shade-right");
    svg += QByteArray("  <path fill=\"#000000\" fill-rule=\"") +
           (lettering.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd") + "\" d=\"" + path +
           "\"/>\n";
    svg += "</svg>\n";
    return svg;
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
    // Every picture twice: for the layout (scale 1) and for screens with twice its pixels
    // (scale 2, "@2x" in the name, as Qt's lookup for such screens expects). The bitmaps
    // take four times the bytes at scale 2, so there they are written as PNG.
    for (int scale : {1, 2}) {
        const QString at = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        auto path = [&](const QString& name, const char* extension) {
            return assets.filePath(name + at + QLatin1Char('.') + QLatin1String(extension));
        };
        auto writeBitmap = [&](const QString& name, const QByteArray& bmp, const QImage& image) {
            const QString file = path(name, scale == 1 ? "bmp" : "png");
            check(scale == 1 ? writeFile(file, bmp) : savePng(image, file), file);
        };
        const QString background = QStringLiteral("pictures/Background");
        check(saveProgressiveJpeg(makeBackground(scale), path(background, "jpg")),
              path(background, "jpg"));
        for (int index = 0; index < 29; ++index) {
            const QImage letter = makeLetter(index, scale);
            writeBitmap(QStringLiteral("pictures/Letter%1").arg(index, 2, 10, QChar('0')),
                        scale == 1 ? bmp24(letter) : QByteArray(), letter);
        }
        const std::vector<int> arrow = makeArrow(scale);
        writeBitmap(QStringLiteral("pictures/Arrow"),
                    bmp4(ArrowSize * scale, ArrowSize * scale, arrow),
                    paletteImage(ArrowSize * scale, ArrowSize * scale, arrow));
        const QImage highScores = makeHighScoreBackground(scale);
        writeBitmap(QStringLiteral("pictures/HighScoreBackground"),
                    scale == 1 ? bmp24(highScores) : QByteArray(), highScores);
        for (const auto& [name, cursor] :
             {std::pair{QStringLiteral("cursors/Grab"), makeGrab(scale)},
              std::pair{QStringLiteral("cursors/Grabbing"), makeGrabbing(scale)}})
            check(savePng(cursor, path(name, "png")), path(name, "png"));
        check(savePng(makeIcon(32 * scale), path(QStringLiteral("icon/Mirelo"), "png")),
              path(QStringLiteral("icon/Mirelo"), "png"));
    }
    auto path = [&](const char* name) { return assets.filePath(QString::fromLatin1(name)); };
    // The sizes a desktop's menus and software centre show, and one for any other size.
    check(savePng(makeIcon(128), path("icon/Mirelo-128.png")), path("icon/Mirelo-128.png"));
    check(savePng(makeIcon(256), path("icon/Mirelo-256.png")), path("icon/Mirelo-256.png"));
    check(writeFile(path("icon/Mirelo.svg"), iconSvg()), path("icon/Mirelo.svg"));
    return ok ? 0 : 1;
}
