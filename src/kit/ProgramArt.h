#pragma once

#include <QIcon>
#include <QString>

// One of the program's pictures, by its name under src/resources without the suffix
// ("signs/aries"), as an icon to draw at the size wanted. Where Qt's SVG module is at hand the
// SVG is drawn when asked for; a build without it (Windows) holds the same drawing made at build
// time at the sizes the program shows (cmake/DrawnArt.cmake).
QIcon ProgramArt(const QString& name);
