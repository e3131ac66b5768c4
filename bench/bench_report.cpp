#include "core/Proceed.h"
#include "core/Reading.h"
#include "report/ReportComposer.h"
#include "report/ReportWindow.h"

#include <QColor>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

// Every opening of the report window composes the report afresh, links included.
class ReportBenchmark : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void compose();
    void openReportWindow();

private:
    Reading m_reading;
};

void ReportBenchmark::initTestCase() {
    ApplyProceed(m_reading, {QStringLiteral("Ann"), false, QStringLiteral("21"),
                             QStringLiteral("July"), QStringLiteral("1980")});
}

void ReportBenchmark::compose() {
    QBENCHMARK {
        QTextDocument document;
        QTextCursor cursor(&document);
        ComposeReport(cursor, m_reading, Qt::white);
    }
}

void ReportBenchmark::openReportWindow() {
    QBENCHMARK {
        frmSave window(m_reading);
        window.show();
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(ReportBenchmark)
#include "bench_report.moc"
