#pragma once

#include "core/format/ReadingFileCodec.h"

#include <optional>

class QWidget;
struct Reading;

// Asks for a place and saves the reading's five inputs there, adding ".zod" to a name that does
// not end in it; an error box says why when it cannot. Cancel does nothing.
void SaveReading(QWidget* parent, const Reading& reading);

// Asks for a reading file to open; empty when the dialog is cancelled.
QString AskForReadingFile(QWidget* parent);

// Reads the reading file at path, as Open does once a file is chosen. A path that does not end
// in "zod", or a name longer than longestName characters (a box of the entry window could not
// hold it, so no Save made the file), is refused after "Please Check The File.". A file that
// cannot be read (missing, unreadable, not a regular file) gets an error box naming it and why.
std::optional<SavedReading> LoadReading(QWidget* parent, const QString& path,
                                        qsizetype longestName);
