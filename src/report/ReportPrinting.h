#pragma once

#include <memory>

class QPrinter;
class QTextDocument;
class QTextEdit;

// Prints the report box's whole content as one job, whatever part of it is selected, in the
// colours for white paper: the selection is emptied first. Without a printer only that happens.
void PrintReport(QTextEdit& box, QPrinter* printer);

// The report as it goes to the printer: the box's content in the colours chosen for white paper,
// whatever colours the desktop gives the box.
std::unique_ptr<QTextDocument> PrintableCopy(const QTextDocument& report);
