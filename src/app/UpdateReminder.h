#pragma once

#include <QDate>

// At most every fifteen days, offers to open the vendor's download page.
//
// The day of the last offer is kept in the per-user settings store under the application name,
// group "Settings", with key and value both passed through EncodeText. The first start only
// records today. A stored day that cannot be read as a date, or a store that cannot be read or
// written, ends the reminder quietly: start-up never waits on it.
void UpdateReminder(QDate today = QDate::currentDate());
