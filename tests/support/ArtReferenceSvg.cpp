/*
 * Renders the named SVG resource onto a transparent, premultiplied picture of the requested size.
 */
#include "support/ArtReference.h"

#include <QPainter>
#include <QSvgRenderer>

QImage ArtReference(const QString& name, const QSize& size) {
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    // Starting transparent means pixels the SVG leaves undrawn compare as clear.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    QSvgRenderer(QStringLiteral(":/") + name + QStringLiteral(".svg")).render(&painter);
    return drawn;
}
