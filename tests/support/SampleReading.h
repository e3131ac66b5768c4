#pragma once

#include "core/Proceed.h"
#include "core/Reading.h"

#include <QStringList>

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

// A reading's fields that the sample decides, in one list to compare whole.
inline QStringList SampleFields(const Reading& reading) {
    return {reading.Name, reading.Sex, reading.Day,      reading.Month,
            reading.Year, reading.DOB, reading.StarSign, reading.Element};
}

// What SampleFields gives for the sample, however it was entered, saved or opened.
inline QStringList SampleReadingFields() {
    return {QStringLiteral("Ann"),   QStringLiteral("Female"), QStringLiteral("21"),
            QStringLiteral("March"), QStringLiteral("1980"),   QStringLiteral("21/March/1980"),
            QStringLiteral("Aries"), QStringLiteral("Fire")};
}
