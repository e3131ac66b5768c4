/*
 * Two benchmarks share one reading, filled once by initTestCase through ApplyProceed: composing
 * the report into a text box that has link detection attached, and building and showing the whole
 * report window. Both hand their steps to BenchmarkCpuTime, so the CPU time is the median of many
 * runs.
 */
#include "core/Proceed.h"
#include "core/Reading.h"
#include "report/LinkDetection.h"
#include "report/ReportComposer.h"
#include "support/CpuBenchmark.h"
#include "ui/reportwindow/ReportWindow.h"

#include <QColor>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

// Every opening of the report window composes the report afresh, links included.
// CPU time.
class ReportBenchmark : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void composeWithLinks();
    void reportWindow();

private:
    Reading m_reading;
};

void ReportBenchmark::initTestCase() {
    ApplyProceed(m_reading, {QStringLiteral("Ann"), false, QStringLiteral("21"),
                             QStringLiteral("July"), QStringLiteral("1980")});
}

void ReportBenchmark::composeWithLinks() {
    QTextEdit box;
    new LinkDetection(&box);
    // The box is cleared before every run, so each composition starts from an empty document
    // instead of appending to the previous report.
    BenchmarkCpuTime({.prepare = [&] { box.clear(); },
                      .measured =
                          [&] {
                              QTextCursor cursor(box.document());
                              ComposeReport(cursor, m_reading, Qt::white);
                          }});
}

void ReportBenchmark::reportWindow() {
    std::unique_ptr<ReportWindow> window;
    BenchmarkCpuTime({.measured =
                          [&] {
                              window = std::make_unique<ReportWindow>(m_reading);
                              window->show();
                              // Handling the pending events inside the measured step counts the
                              // work that showing the window queues.
                              QCoreApplication::processEvents();
                          },
                      .cleanUp =
                          [&] {
                              // The window is destroyed in cleanUp, outside the timing, so the
                              // next run builds a fresh one.
                              window.reset();
                          }});
}

QTEST_MAIN(ReportBenchmark)
#include "bench_report.moc"
