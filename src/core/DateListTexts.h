#pragma once

#include <QStringList>

// "January" to "December": the texts of every month list and of a reading's Month.
const QStringList& MonthNames();

// The decimal texts of first to last, without leading zeros: the day and year lists' entries.
// Made as one list so that a list takes them in one step rather than one entry at a time.
QStringList NumberTexts(int first, int last);
