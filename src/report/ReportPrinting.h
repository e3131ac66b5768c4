#pragma once

class QPrinter;
class QTextEdit;

// Prints the report box's whole content as one job, as the box lays it out, whatever part of
// it is selected: the selection is emptied first. Without a printer only that happens.
void PrintReport(QTextEdit& box, QPrinter* printer);
