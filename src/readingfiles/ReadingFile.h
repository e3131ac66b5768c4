#pragma once

#include "core/format/ReadingFileCodec.h"

#include <QString>

#include <optional>

struct Reading;

// Saving and opening reading files. Each gives its result and, when it fails, the whole text of
// the error box that says why; the window that asked shows it. Nothing here shows anything.

// The file Save writes for the name the user chose: ".zod" is added unless the name ends in
// exactly that, so that Open takes every file Save writes.
QString ReadingFilePath(const QString& chosen);

// Why no file could hold the reading's five inputs (a field has characters a reading file cannot
// store), asked before a place is chosen; empty when it can be saved.
QString SaveRefusal(const Reading& reading);

// Saves the reading's five inputs at path. Written aside and moved into place only when
// complete, so a failure leaves any earlier file as it was; false with the error text then.
bool SaveReading(const QString& path, const Reading& reading, QString* error);

// Reads the reading file at path. A path that does not end in "zod", or a name longer than
// longestName characters (a box of the entry window could not hold it, so no Save made the
// file), is refused with "Please Check The File.". A file that cannot be read (missing,
// unreadable, not a regular file) gets an error naming it and why.
std::optional<SavedReading> LoadReading(const QString& path, qsizetype longestName, QString* error);
