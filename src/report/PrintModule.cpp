#include "report/PrintModule.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTextCursor>
#include <QTextEdit>
#include <QtGlobal>

namespace {

using PrintFunction = void (*)(QTextEdit&);
const char* const entryPoint = "SolvanePrintOnDefaultPrinter";

} // namespace

bool PrintOnDefaultPrinter(QTextEdit& box, const QString& modulePath) {
    // A loaded module stays loaded: later Prints find it at once.
    QLibrary module(modulePath);
    const auto print = reinterpret_cast<PrintFunction>(module.resolve(entryPoint));
    if (!print) {
        qWarning("Printing is not available: %s", qPrintable(module.errorString()));
        QTextCursor cursor = box.textCursor();
        cursor.clearSelection();
        box.setTextCursor(cursor);
        return false;
    }
    print(box);
    return true;
}

QString InstalledPrintModule() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" SOLVANE_PRINT_MODULE);
}
