#pragma once

#include <QString>
#include <QStringList>

// The desktop entry's id, which the desktop ties the program's windows to.
inline constexpr char desktopEntryId[] = "example.solvane.Solvane";

// Runs the start-up sequence: the single-copy rule, the update reminder, the entry window, and
// Open on each of readingFiles in turn, the last staying on screen. Returns false when another
// copy already runs and this one must end without a window: the running copy has taken the
// files, or, with none to give it, a box has said that it runs.
bool StartApplication(const QStringList& readingFiles);
bool StartApplication(const QString& readingFile = QString());
