#pragma once

#include "report/ReadingFileCodec.h"

#include <optional>

class QWidget;
struct Reading;

// Asks for a place and saves the reading's five inputs there; an error box says why when it
// cannot. Cancel does nothing.
void SaveReading(QWidget* parent, const Reading& reading);

// Asks for a reading file and reads it. Nothing when the dialog is cancelled or the file is
// refused (after "Please Check The File.").
std::optional<SavedReading> OpenReading(QWidget* parent);
