#include "Cursors.h"

#include <QPixmap>

namespace {

QCursor loadCursor(const QString& resource, Qt::CursorShape fallback) {
    const QPixmap picture(resource);
    if (picture.isNull())
        return QCursor(fallback);
    return QCursor(picture, 7, 7);
}

} // namespace

GameCursors loadGameCursors() {
    return {loadCursor(QStringLiteral(":/cursors/Grab.png"), Qt::OpenHandCursor),
            loadCursor(QStringLiteral(":/cursors/Grabbing.png"), Qt::ClosedHandCursor)};
}
