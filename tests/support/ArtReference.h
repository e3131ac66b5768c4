#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// What one of the program's pictures (by its name under src/resources without the suffix) must
// look like at a size: pixel for pixel as Qt's SVG renderer draws it onto a clear picture. A
// build without Qt's SVG module (Windows) compares with the drawing the build machine's renderer
// made at build time, so that it checks the program shows it unchanged at each size.
QImage ArtReference(const QString& name, const QSize& size);
