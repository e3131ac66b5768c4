#pragma once

#include <QString>

class QWidget;

// Asks where to save the reading, as the report window's Save does: the file to be written,
// ".zod" added where the name lacks it, or empty when the dialog is cancelled. The overwrite
// question is asked about that file, not about the name as typed.
QString AskWhereToSaveReading(QWidget* parent);
