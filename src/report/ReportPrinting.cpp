#include "report/ReportPrinting.h"

#include <QPrinter>
#include <QTextCursor>
#include <QTextEdit>

void PrintReport(QTextEdit& box, QPrinter* printer) {
    QTextCursor cursor = box.textCursor();
    cursor.clearSelection();
    box.setTextCursor(cursor);
    if (!printer)
        return;
    printer->setDocName(QStringLiteral("Solvane reading"));
    box.print(printer);
}
