#include "core/Proceed.h"

#include "core/Reading.h"
#include "core/SignCatalogue.h"
#include "core/SunSign.h"
#include "core/TrimSpaces.h"

void ApplyProceed(Reading& reading, const ProceedInput& input) {
    reading.Name = TrimSpaces(input.nameText);
    reading.Sex = input.maleSelected ? QStringLiteral("Male") : QStringLiteral("Female");
    if (reading.FromSavedReading) {
        reading.FromSavedReading = false;
    } else {
        reading.Day = input.dayText;
        reading.Month = input.monthText;
        reading.Year = input.yearText;
    }
    FindSunSign(reading);
    reading.DOB = reading.Day + u'/' + reading.Month + u'/' + reading.Year;
    StarSignDescription(reading, reading.StarSign);
}
