#include "ui/details/SignPicture.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <array>

namespace {
// In zodiac order; the picture is found by its number, the key only names the file.
constexpr std::array<const char*, 12> pictureKeys{"aries",       "taurus",    "gemini",   "cancer",
                                                  "leo",         "virgo",     "libra",    "scorpio",
                                                  "sagittarius", "capricorn", "aquarius", "pisces"};
} // namespace

QPixmap SignPicture(int number, qreal devicePixelRatio) {
    if (number < 1 || number > int(pictureKeys.size()))
        return {};
    const int side = qRound(SignPictureSize * devicePixelRatio);
    // Drawn once for each size it is shown at: a details window shows one at every Proceed.
    const QString cacheKey = QStringLiteral("solvane-sign-%1-%2").arg(number).arg(devicePixelRatio);
    QPixmap picture;
    if (QPixmapCache::find(cacheKey, &picture))
        return picture;
    QSvgRenderer renderer(
        QStringLiteral(":/signs/%1.svg").arg(QLatin1String(pictureKeys[number - 1])));
    if (!renderer.isValid())
        return {};
    picture = QPixmap(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    picture.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(cacheKey, picture);
    return picture;
}
