/*
 * True for an empty text or a name found in the sign catalogue; false otherwise.
 */
#include "FuzzChecks.h"

#include "core/SignCatalogue.h"

bool IsSignOrEmpty(const QString& sign) {
    if (sign.isEmpty())
        return true;
    for (const SignEntry& entry : SignCatalogue()) {
        if (entry.Name == sign)
            return true;
    }
    return false;
}
