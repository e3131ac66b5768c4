#pragma once

#include <QString>

// Removes leading and trailing space characters only; tabs and line breaks stay, unlike
// QString::trimmed().
QString TrimSpaces(const QString& text);
