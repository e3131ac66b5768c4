#include "kit/ProgramIconEngine.h"

#include "kit/ProgramArt.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

// Drawn at build time from icons/solvane.svg; see src/resources/CMakeLists.txt.
constexpr std::array preDrawnSides{16, 32, 64, 128};

const QIcon& VectorIcon() {
    // Made on first use only. Never deleted: its engine comes from a plugin.
    static const auto* const icon = new QIcon(ProgramArt(QStringLiteral("icons/solvane")));
    return *icon;
}

} // namespace

QString ProgramIconEngine::PreDrawnPicture(int side) {
    if (std::find(preDrawnSides.begin(), preDrawnSides.end(), side) == preDrawnSides.end())
        return {};
    return QStringLiteral(":/icons/solvane/%1.png").arg(side);
}

QPixmap ProgramIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    if (mode == QIcon::Normal && state == QIcon::Off && size.width() == size.height()) {
        if (const auto found = m_preDrawn.constFind(size.width()); found != m_preDrawn.cend())
            return *found;
        const QString picture = PreDrawnPicture(size.width());
        if (!picture.isEmpty()) {
            // Read by the built-in PNG reader only, without asking the image plug-ins first.
            QImageReader reader(picture, "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            if (!image.isNull())
                return m_preDrawn[size.width()] = QPixmap::fromImage(image);
        }
    }
    return VectorIcon().pixmap(size, 1.0, mode, state);
}

void ProgramIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    VectorIcon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize ProgramIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return VectorIcon().actualSize(size, mode, state);
}

QList<QSize> ProgramIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    // None, as for the vector icon, so that X11 asks for the sizes it always asks for.
    return {};
}

QIconEngine* ProgramIconEngine::clone() const {
    return new ProgramIconEngine;
}

QString ProgramIconEngine::key() const {
    return QStringLiteral("solvane-program-icon");
}
