#include "report/PrintModule.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTextCursor>
#include <QTextEdit>
#include <QtGlobal>

namespace {

using PrintFunction = void (*)(QTextEdit&);
const char* const entryPoint = "SolvanePrintOnDefaultPrinter";

// Why the file at module.Path is not the module the build made; empty when it is. Anything but a
// regular file is refused without being opened, so a pipe in its place never stops Print.
QString DifferenceFromBuilt(const PrintModuleFile& module) {
    const QFileInfo info(module.Path);
    if (!info.exists())
        return QStringLiteral("%1 is missing").arg(module.Path);
    if (!info.isFile())
        return QStringLiteral("%1 is not a regular file").arg(module.Path);
    if (info.size() != module.Size)
        return QStringLiteral("%1 has %2 bytes, not the %3 that were built")
            .arg(module.Path)
            .arg(info.size())
            .arg(module.Size);
    QFile file(module.Path);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file))
        return QStringLiteral("%1 cannot be read: %2").arg(module.Path, file.errorString());
    if (digest.result().toHex() != module.Sha256Hex)
        return QStringLiteral("%1 is not the module that was built").arg(module.Path);
    return {};
}

} // namespace

bool PrintOnDefaultPrinter(QTextEdit& box, const PrintModuleFile& module) {
    // A loaded module stays loaded: later Prints find it at once.
    QLibrary library(module.Path);
    QString problem;
    PrintFunction print = nullptr;
    if (!library.isLoaded())
        problem = DifferenceFromBuilt(module);
    if (problem.isEmpty()) {
        print = reinterpret_cast<PrintFunction>(library.resolve(entryPoint));
        if (!print)
            problem = library.errorString();
    }
    if (!print) {
        qWarning("Printing is not available: %s", qPrintable(problem));
        QTextCursor cursor = box.textCursor();
        cursor.clearSelection();
        box.setTextCursor(cursor);
        return false;
    }
    print(box);
    return true;
}
