#include "Cursors.h"

#include <QPixmap>

#include "Pictures.h"

namespace {

// The hot spot is given in the pixels of the layout, also for the double-size hand.
QCursor loadCursor(const QString& resource, Qt::CursorShape fallback) {
    const QPixmap picture = loadPicture(resource);
    if (picture.isNull())
        return QCursor(fallback);
    return QCursor(picture, 7, 7);
}

} // namespace

GameCursors loadGameCursors() {
    return {loadCursor(QStringLiteral(":/cursors/Grab.png"), Qt::OpenHandCursor),
            loadCursor(QStringLiteral(":/cursors/Grabbing.png"), Qt::ClosedHandCursor)};
}
