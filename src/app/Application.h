#pragma once

#include <QString>

// Runs the start-up sequence: the single-copy rule, the update reminder, the entry window, and
// Open on readingFile when one is given. Returns false when another copy already runs and this
// one must end without a window.
bool StartApplication(const QString& readingFile = QString());
