#pragma once

#include <QStringList>

// "January" to "December": the texts of every month list and of a reading's Month.
const QStringList& MonthNames();
