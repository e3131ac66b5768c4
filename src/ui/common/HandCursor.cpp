#include "ui/common/HandCursor.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {
constexpr int cursorSize = 32;
// Where the index fingertip lies in hand.svg, in the 32 x 32 picture.
constexpr int hotSpotX = 11;
constexpr int hotSpotY = 1;
} // namespace

QCursor HandCursor() {
    // Drawn once and shared by every clickable label of every window.
    const QString cacheKey = QStringLiteral("solvane-hand-cursor");
    QPixmap picture;
    if (!QPixmapCache::find(cacheKey, &picture)) {
        picture = QPixmap(cursorSize, cursorSize);
        picture.fill(Qt::transparent);
        QSvgRenderer renderer(QStringLiteral(":/cursors/hand.svg"));
        QPainter painter(&picture);
        renderer.render(&painter);
        painter.end();
        QPixmapCache::insert(cacheKey, picture);
    }
    return QCursor(picture, hotSpotX, hotSpotY);
}
