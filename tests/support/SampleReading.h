#pragma once

#include "core/Proceed.h"
#include "core/Reading.h"

// The reading the tests, the benchmarks and the screenshot tool show: Ann, female, born on
// 21 March 1980 (Aries).
inline ProceedInput SampleInput() {
    return {QStringLiteral("Ann"), false, QStringLiteral("21"), QStringLiteral("March"),
            QStringLiteral("1980")};
}

// Fills reading with the sample, as a Proceed on the entry window would.
inline Reading& FillSampleReading(Reading& reading) {
    ApplyProceed(reading, SampleInput());
    return reading;
}
