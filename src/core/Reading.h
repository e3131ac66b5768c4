#pragma once

#include <QString>

// The reading in progress. Windows never hand readings to each other: each one reads this
// record when it loads, so there is exactly one of it for the whole run (see TheReading()).
struct Reading {
    // Set by KeepSavedDate while Day, Month and Year hold a saved reading's date; the next
    // Proceed that passes validation uses that date instead of the entry window's lists, then
    // clears it.
    bool FromSavedReading = false;

    QString Name;
    QString Sex;
    QString StarSign;

    // The sign's profile, always copied whole from one catalogue entry.
    QString Element;
    QString RulingPlanet;
    QString PositiveTraits;
    QString NegativeTraits;
    QString LuckyNumber;
    QString LuckyDay;
    QString LuckyColor;
    QString Compatibility;
    QString FamousPersons;
    QString BirthStone;
    QString Quality;

    // Held as text exactly as the lists show them or a saved reading gave them.
    QString Day;
    QString Month;
    QString Year;
    QString DOB;
};

// The process-wide reading, alive from the first call until the program ends.
Reading& TheReading();
