/*
 * Loads the build-time drawing by name and width, premultiplied like the SVG renderer's output.
 */
#include "support/ArtReference.h"

QImage ArtReference(const QString& name, const QSize& size) {
    return QImage(QStringLiteral(":/art/%1/%2.png").arg(name).arg(size.width()))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
