#pragma once

#include <QStringList>

// "January" to "December": a reading's Month and the month the sign rule and files speak.
const QStringList& MonthNames();

// The month names as a month list shows them, in the program's language, January first.
QStringList ShownMonthNames();

// One of MonthNames() as it is shown; any other text comes back as it is.
QString ShownMonthName(const QString& month);

// The decimal texts of first to last, without leading zeros: the day and year lists' entries.
// Made as one list so that a list takes them in one step rather than one entry at a time.
QStringList NumberTexts(int first, int last);
