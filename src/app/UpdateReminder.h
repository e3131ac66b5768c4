#pragma once

#include <QDate>

// At most every fifteen days, offers to open the vendor's download page.
void UpdateReminder(QDate today = QDate::currentDate());
