#include "core/Proceed.h"
#include "core/Reading.h"
#include "ui/details/SignDetailsWindow.h"
#include "ui/entry/EntryWindow.h"

#include <QTest>

// What the user waits for: the entry window at start-up and the details window after Proceed,
// each built and shown from nothing.
class WindowBenchmark : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void entryWindow();
    void detailsWindow();

private:
    Reading m_reading;
};

void WindowBenchmark::initTestCase() {
    ApplyProceed(m_reading, {QStringLiteral("Ann"), false, QStringLiteral("21"),
                             QStringLiteral("March"), QStringLiteral("1980")});
}

void WindowBenchmark::entryWindow() {
    QBENCHMARK {
        frmMain window(m_reading);
        window.show();
        QCoreApplication::processEvents();
    }
}

void WindowBenchmark::detailsWindow() {
    QBENCHMARK {
        frmSignDetails window(m_reading);
        window.show();
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(WindowBenchmark)
#include "bench_windows.moc"
