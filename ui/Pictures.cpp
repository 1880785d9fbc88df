// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

namespace {

// Reads a picture in the format its suffix names. Asked to find the format itself, Qt would
// load every image plugin installed, to ask each whether it reads the file, before the
// first frame, and each with the libraries it brings along.
QImage readImage(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, QFileInfo(name).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The picture for a screen of the given ratio, as loadPicture describes it.
QImage decodePicture(const QString& resource, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        const QString larger = doubleSizePictureName(resource);
        QImage picture = larger.isEmpty() ? QImage() : readImage(larger);
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return readImage(resource);
}

qreal screensRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

} // namespace

// Chooses a picture file by screen ratio: above 1.0 the double-size name is looked up, and if that
// fails the name given is loaded.
QString doubleSizePictureName(const QString& resource) {
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = resource.lastIndexOf(QLatin1Char('/'));
    // Rejects names without a suffix or stem: ":/.png" has its dot at 2 and slash at 1, so 2 <= 2.
    if (dot <= slash + 1)
        return {};
    const QString base = resource.left(dot) + QStringLiteral("@2x");
    for (const QString& candidate : {base + resource.mid(dot), base + QStringLiteral(".png")})
        if (QFileInfo::exists(candidate))
            return candidate;
    return {};
}

QPixmap loadPicture(const QString& resource, qreal devicePixelRatio) {
    return QPixmap::fromImage(decodePicture(resource, devicePixelRatio));
}

QPixmap loadPicture(const QString& resource) {
    return loadPicture(resource, screensRatio());
}

PicturesInAdvance::PicturesInAdvance(const QStringList& resources, HelperThreadStart start)
    : images_(std::async(
          std::launch::async,
          [](const QStringList& names, qreal ratio, const HelperThreadStart& first) {
              if (first)
                  first();
              std::vector<QImage> images;
              images.reserve(static_cast<size_t>(names.size()));
              for (const QString& name : names)
                  images.push_back(decodePicture(name, ratio));
              return images;
          },
          resources, screensRatio(), std::move(start))) {}

std::vector<QPixmap> PicturesInAdvance::take() {
    std::vector<QPixmap> pictures;
    if (!images_.valid())
        return pictures;
    for (const QImage& image : images_.get())
        pictures.push_back(QPixmap::fromImage(image));
    return pictures;
}

PictureInAdvance::PictureInAdvance(const QString& resource, HelperThreadStart start)
    : picture_({resource}, std::move(start)) {}

QPixmap PictureInAdvance::take() {
    std::vector<QPixmap> pictures = picture_.take();
    return pictures.empty() ? QPixmap() : pictures.front();
}
