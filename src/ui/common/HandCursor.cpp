#include "ui/common/HandCursor.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {
constexpr int cursorSize = 32;
// Where the index fingertip lies in hand.svg, in the 32 x 32 picture.
constexpr int hotSpotX = 11;
constexpr int hotSpotY = 1;
} // namespace

QCursor HandCursor() {
    QPixmap picture(cursorSize, cursorSize);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/cursors/hand.svg"));
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    return QCursor(picture, hotSpotX, hotSpotY);
}
