/*
 * Always gives a non-empty reason: poppler's tools never count as startable here.
 */
#include "support/LinuxTools.h"

QString WithoutLinuxTools() {
    return QStringLiteral(
        "poppler's tools are Linux programs, which a Windows program cannot start");
}
