#include "ui/details/SignPicture.h"

#include <QPainter>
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
    QSvgRenderer renderer(
        QStringLiteral(":/signs/%1.svg").arg(QLatin1String(pictureKeys[number - 1])));
    if (!renderer.isValid())
        return {};
    const int side = qRound(SignPictureSize * devicePixelRatio);
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}
