#include "kit/GroupBoxFrame.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>

namespace {

// A number as QPixmap writes it into its cache keys: each byte in memory order, low digit first.
template <typename Number> QString HexDigits(Number value) {
    static constexpr char digits[] = "0123456789abcdef";
    QString text;
    const auto* byte = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t index = 0; index < sizeof(Number); ++index) {
        text += QLatin1Char(digits[byte[index] & 0xf]);
        text += QLatin1Char(digits[byte[index] >> 4]);
    }
    return text;
}

} // namespace

QString FusionGroupBoxFrame() {
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
}

QString PixmapFileCacheKey(const QString& path) {
    const QFileInfo info(path);
    // The last number is the kind of pixmap: 0 for an ordinary one.
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
           HexDigits(uint(info.lastModified().toSecsSinceEpoch())) +
           HexDigits(quint64(info.size())) + HexDigits(uint(0));
}

bool PlaceInPixmapCache(const QString& path, const QString& key) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    const QPixmap pixmap = QPixmap::fromImage(image);
    if (!QPixmapCache::insert(key, pixmap))
        return false;
    // Cheap when the key is right; when it is not, this is the load Qt would have made anyway.
    if (QPixmap(path).cacheKey() == pixmap.cacheKey())
        return true;
    QPixmapCache::remove(key);
    return false;
}

bool ReadGroupBoxFrameOnce() {
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return false;
    const QString frame = FusionGroupBoxFrame();
    if (!QFileInfo::exists(frame))
        return false;
    return PlaceInPixmapCache(frame, PixmapFileCacheKey(frame));
}
