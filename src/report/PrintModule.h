#pragma once

#include <QString>

class QTextEdit;

// Printing lives in a module of its own, loaded on the first Print, so that the print library is
// not loaded with the program. The module prints the report box's whole content on the desktop's
// default printer as PrintReport does. Without a printer, or when the module cannot be loaded (a
// warning says why), only the selection is emptied. False when the module could not be loaded.
bool PrintOnDefaultPrinter(QTextEdit& box, const QString& modulePath);

// Where the module is installed: the same place relative to the program's own folder in the
// build tree and in the package.
QString InstalledPrintModule();
