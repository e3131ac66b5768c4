#include "kit/ProgramArt.h"

QIcon ProgramArt(const QString& name) {
    // Drawn by Qt's SVG icon plug-in, so that the program itself links no SVG code.
    return QIcon(QStringLiteral(":/") + name + QStringLiteral(".svg"));
}
