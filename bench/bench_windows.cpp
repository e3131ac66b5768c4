#include "app/WindowFlow.h"
#include "core/Reading.h"
#include "support/CpuBenchmark.h"
#include "support/ProgramWindows.h"
#include "support/SampleReading.h"
#include "ui/about/AboutBox.h"
#include "ui/details/SignDetailsWindow.h"
#include "ui/entry/EntryWindow.h"
#include "ui/support/SupportWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// A window built and shown from nothing, up to its first paint.
template <typename Window, typename... Arguments>
CpuBenchmarkSteps ShowWindow(Arguments&... arguments) {
    auto window = std::make_shared<std::unique_ptr<Window>>();
    return {.measured =
                [window, &arguments...] {
                    *window = std::make_unique<Window>(arguments...);
                    (*window)->show();
                    QCoreApplication::processEvents();
                },
            // Deleted, not closed: a closed window would hand over to the next one.
            .cleanUp =
                [window] {
                    window->reset();
                }};
}

} // namespace

// What the user waits for: each window of the program built and shown from nothing, and the
// step from Proceed on a filled entry window to the shown details window. CPU time.
class WindowBenchmark : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void entryWindow();
    void detailsWindow();
    void proceedToDetailsWindow();
    void supportWindow();
    void aboutBox();

private:
    Reading m_reading;
};

void WindowBenchmark::initTestCase() {
    FillSampleReading(m_reading);
}

void WindowBenchmark::entryWindow() {
    BenchmarkCpuTime(ShowWindow<EntryWindow>(m_reading));
}

void WindowBenchmark::detailsWindow() {
    BenchmarkCpuTime(ShowWindow<SignDetailsWindow>(m_reading));
}

void WindowBenchmark::proceedToDetailsWindow() {
    WindowFlow flow(m_reading);
    QPushButton* proceed = nullptr;
    bool detailsShown = true;
    BenchmarkCpuTime(
        {.prepare =
             [&] {
                 flow.ShowEntryWindow();
                 QWidget* entry = ProgramWindow(QStringLiteral("frmMain"));
                 entry->findChild<QLineEdit*>(QStringLiteral("txtName"))
                     ->setText(QStringLiteral("Ann"));
                 entry->findChild<QRadioButton*>(QStringLiteral("optSex(1)"))->setChecked(true);
                 proceed = entry->findChild<QPushButton*>(QStringLiteral("cmdProceed"));
                 QCoreApplication::processEvents();
             },
         .measured =
             [&] {
                 QTest::mouseClick(proceed, Qt::LeftButton);
                 QCoreApplication::processEvents();
             },
         .cleanUp =
             [&] {
                 const QWidget* details = ProgramWindow(QStringLiteral("frmSignDetails"));
                 detailsShown = detailsShown && details && details->isVisible();
                 DeleteProgramWindows();
             }});
    QVERIFY(detailsShown);
}

void WindowBenchmark::supportWindow() {
    BenchmarkCpuTime(ShowWindow<SupportWindow>());
}

void WindowBenchmark::aboutBox() {
    BenchmarkCpuTime(ShowWindow<AboutBox>());
}

QTEST_MAIN(WindowBenchmark)
#include "bench_windows.moc"
