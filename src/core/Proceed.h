#pragma once

#include <QString>

struct Reading;
struct SavedReading;

// What the entry window shows when Proceed has passed validation.
struct ProceedInput {
    QString NameText;
    bool MaleSelected = false;
    QString DayText;
    QString MonthText;
    QString YearText;
};

// Turns validated entry input into a complete reading: name, sex, the date (the lists' date,
// or the saved one that KeepSavedDate left waiting), sign, DOB and profile. Used by the entry
// window's Proceed and, through it, by Open.
void ApplyProceed(Reading& reading, const ProceedInput& input);

// A reading opened from a file keeps the file's date: it waits in the reading, and the next
// Proceed that passes validation takes it instead of the entry window's date lists, however
// many Proceeds are refused before that one.
void KeepSavedDate(Reading& reading, const SavedReading& saved);
