// The print module PrintOnDefaultPrinter loads on the first Print: the only code that links the
// print library.

#include "report/ReportPrinting.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextEdit>

#include <memory>

extern "C" Q_DECL_EXPORT void SolvanePrintOnDefaultPrinter(QTextEdit& box) {
    std::unique_ptr<QPrinter> printer;
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (!defaultPrinter.isNull())
        printer = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    PrintReport(box, printer.get());
}
