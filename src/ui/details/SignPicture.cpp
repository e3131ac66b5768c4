#include "ui/details/SignPicture.h"

#include "kit/ProgramArt.h"

#include <QPixmapCache>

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
    // Drawn when a picture is first shown, so that the SVG code loads only then.
    picture = ProgramArt(QStringLiteral("signs/") + QLatin1String(pictureKeys[number - 1]))
                  .pixmap(QSize(side, side), 1.0);
    if (picture.isNull())
        return {};
    picture.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(cacheKey, picture);
    return picture;
}
