/*
 * Prints the report box by way of a copy of its document that is recoloured for white paper, so
 * the box keeps its screen colours. The box's selection is cleared before anything else.
 */
#include "report/ReportPrinting.h"

#include "kit/DesignedColors.h"
#include "kit/DocumentColors.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

void PrintReport(QTextEdit& box, QPrinter* printer) {
    QTextCursor cursor = box.textCursor();
    cursor.clearSelection();
    box.setTextCursor(cursor);
    if (!printer)
        return;
    printer->setDocName(QCoreApplication::translate("ReportPrinting", "Solvane reading"));
    // The copy lives only for this statement: the printer gets the clone, never the box's own
    // document.
    PrintableCopy(*box.document())->print(printer);
}

std::unique_ptr<QTextDocument> PrintableCopy(const QTextDocument& report) {
    std::unique_ptr<QTextDocument> copy(report.clone());
    FitTextColors(*copy, ToQColor(DesignedColor::Paper));
    return copy;
}
