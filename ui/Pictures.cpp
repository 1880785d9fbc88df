// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include <QFileInfo>
#include <QGuiApplication>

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
    if (devicePixelRatio > 1.0) {
        const QString larger = doubleSizePictureName(resource);
        QPixmap picture = larger.isEmpty() ? QPixmap() : QPixmap(larger);
        // A file that exists but cannot be decoded also falls through to the small picture.
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return QPixmap(resource);
}

QPixmap loadPicture(const QString& resource) {
    return loadPicture(resource, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}
