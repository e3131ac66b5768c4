#include "kit/HandCursor.h"

#include "kit/ProgramArt.h"

#include <QPixmap>
#include <QPixmapCache>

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
        picture =
            ProgramArt(QStringLiteral("cursors/hand")).pixmap(QSize(cursorSize, cursorSize), 1.0);
        QPixmapCache::insert(cacheKey, picture);
    }
    return QCursor(picture, hotSpotX, hotSpotY);
}
