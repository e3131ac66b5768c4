/*
 * Gives an empty reason, so poppler's tools count as startable here.
 */
#include "support/LinuxTools.h"

QString WithoutLinuxTools() {
    return {};
}
