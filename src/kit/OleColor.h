#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

// Colours in the layouts are 32-bit values: 0x00BBGGRR, or a system colour reference (the
// system colour's index with the high bit set, e.g. 0x80000012 for button text).
using OleColor = quint32;

inline constexpr OleColor ButtonTextColor = 0x80000012;

constexpr bool IsSystemColor(OleColor value) {
    return (value & 0x80000000u) != 0;
}

// The palette role a system colour reference stands for.
QPalette::ColorRole SystemColorRole(OleColor value);

// The colour a value stands for; system colour references map to the application palette.
QColor ToQColor(OleColor value);
