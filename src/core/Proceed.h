#pragma once

#include <QString>

struct Reading;

// What the entry window shows when Proceed has passed validation.
struct ProceedInput {
    QString NameText;
    bool MaleSelected = false;
    QString DayText;
    QString MonthText;
    QString YearText;
};

// Turns validated entry input into a complete reading: name, sex, the date (the lists' date,
// or the saved one while FromSavedReading is set), sign, DOB and profile. Used by the entry
// window's Proceed and, through it, by Open.
void ApplyProceed(Reading& reading, const ProceedInput& input);
