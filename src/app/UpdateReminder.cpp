#include "app/UpdateReminder.h"

void UpdateReminder(QDate) {}
