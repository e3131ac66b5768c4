/*
 * Fills a reading from entry input. ApplyProceed sets the name, sex and date, then derives the
 * sign and its profile; KeepSavedDate stores a file's date ahead of time so that the next
 * ApplyProceed keeps it.
 */
#include "core/Proceed.h"

#include "core/Reading.h"
#include "core/SignCatalogue.h"
#include "core/SunSign.h"
#include "core/TrimSpaces.h"
#include "core/format/ReadingFileCodec.h"

void ApplyProceed(Reading& reading, const ProceedInput& input) {
    reading.Name = TrimSpaces(input.NameText);
    reading.Sex = input.MaleSelected ? QStringLiteral("Male") : QStringLiteral("Female");
    if (reading.FromSavedReading) {
        // Cleared here, so only the first Proceed after KeepSavedDate keeps the saved date.
        reading.FromSavedReading = false;
    } else {
        reading.Day = input.DayText;
        reading.Month = input.MonthText;
        reading.Year = input.YearText;
    }
    // Needs Day, Month and Year set first; StarSignDescription then reads the StarSign found here.
    FindSunSign(reading);
    // For example, Day "5", Month "March" and Year "1990" give "5/March/1990".
    reading.DOB = reading.Day + u'/' + reading.Month + u'/' + reading.Year;
    StarSignDescription(reading, reading.StarSign);
}

void KeepSavedDate(Reading& reading, const SavedReading& saved) {
    reading.Day = saved.Day;
    reading.Month = saved.Month;
    reading.Year = saved.Year;
    reading.FromSavedReading = true;
}
