#pragma once

#include <QString>

#include <optional>

class QIODevice;

// The five inputs a reading file keeps, decoded.
struct SavedReading {
    QString Name;
    QString Sex;
    QString Month;
    QString Day;
    QString Year;
};

// The reading file format: five lines (name, sex, month, day, year), each field through
// EncodeText, in Windows-1252, each line ended by CR LF. Nothing before, between or after.

enum class SavedField { Name, Sex, Month, Day, Year };

// The first field a reading file cannot hold, if any: one with a character Windows-1252 has no
// byte for, or with a CR or LF, which would split the field over two lines.
std::optional<SavedField> FirstUnsaveableField(const SavedReading& saved);

// Writes the whole file. False, with nothing written, when a field cannot be held; false when
// the device fails to take every byte.
bool WriteReadingFile(QIODevice& device, const SavedReading& saved);

// Reads the first five lines from the device's current position. A line ends at CR; an LF right
// after it is skipped. Lines missing at the end are empty. A line that reaches 64 KiB ends
// reading there, with those bytes as its text, so that a huge or line-less file neither hangs nor
// fills memory.
// A device that cannot be read yields empty fields.
SavedReading ReadReadingFile(QIODevice& device);
