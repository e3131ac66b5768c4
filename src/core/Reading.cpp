/*
 * Keeps one Reading in a function-local static, made on the first call.
 */
#include "core/Reading.h"

Reading& TheReading() {
    static Reading reading;
    return reading;
}
