#pragma once

#include <QByteArray>
#include <QString>

class QTextEdit;

// The print module file the program may load: where it lies, and its size and SHA-256 digest as
// the build made it.
struct PrintModuleFile {
    QString Path;
    qint64 Size = 0;
    QByteArray Sha256Hex;
};

// Printing lives in a module of its own, loaded on the first Print, so that the print library is
// not loaded with the program. The module prints the report box's whole content on the desktop's
// default printer as PrintReport does. It is loaded only when it is a regular file of the size
// and digest the build recorded: a damaged module (cut short, replaced by a pipe or a folder)
// would take the program down, or stop it for good, with the reading on screen. Without a printer,
// or when the module is refused or cannot be loaded (a warning says why), only the selection is
// emptied. False when the module was not loaded.
bool PrintOnDefaultPrinter(QTextEdit& box, const PrintModuleFile& module);
