#include "app/WindowFlow.h"
#include "core/Reading.h"
#include "support/ModalDriver.h"
#include "support/ProgramWindows.h"
#include "support/SupportWindowClosing.h"
#include "support/WindowSteps.h"
#include "support/WindowTestCase.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

// One reading the whole way round, as a user takes it: entered, shown, reported, saved, and
// opened again from the entry window.
class WindowFlowTest : public WindowTestCase {
    Q_OBJECT

private slots:
    void readingSavedAndOpenedAgain();
    void entryWindowListsThisYear();
    void closingSupportWindowEndsTheProgram_data();
    void closingSupportWindowEndsTheProgram();
};

void WindowFlowTest::readingSavedAndOpenedAgain() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ann.zod"));
    ModalDriver driver;
    Reading reading;
    WindowFlow flow(reading);

    flow.ShowEntryWindow();
    QWidget* entry = ProgramWindow(QStringLiteral("frmMain"));
    FillEntryWindow(entry, QStringLiteral("Ann"), false, QStringLiteral("21"),
                    QStringLiteral("March"), QStringLiteral("1980"));
    ClickButton(entry, "cmdProceed");
    QCOMPARE(VisibleProgramWindows(), QStringList{QStringLiteral("frmSignDetails")});

    QWidget* details = ProgramWindow(QStringLiteral("frmSignDetails"));
    const QString report = WithReportWindow(details, [&](QWidget* reportWindow) {
        driver.chooseFile(path);
        ClickButton(reportWindow, "cmdSave");
    });
    QVERIFY(report.startsWith(QStringLiteral("Name: Ann\n")));
    QVERIFY(report.contains(QStringLiteral("Date of Birth: March 21, 1980\n")));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll().count("\r\n"), 5);

    ClickButton(details, "cmdBack");
    QCOMPARE(VisibleProgramWindows(), QStringList{QStringLiteral("frmMain")});

    entry = ProgramWindow(QStringLiteral("frmMain"));
    driver.chooseFile(path);
    ClickButton(entry, "cmdOpen");
    QCOMPARE(VisibleProgramWindows(), QStringList{QStringLiteral("frmSignDetails")});
    details = ProgramWindow(QStringLiteral("frmSignDetails"));
    QCOMPARE(Child<QLabel>(details, "lblName")->text(), QStringLiteral("Ms. Ann"));
    QCOMPARE(Child<QLabel>(details, "lblDOB")->text(), QStringLiteral("21/March/1980"));
    QCOMPARE(Child<QLabel>(details, "lblStarSign")->text(), QStringLiteral("Aries"));
    QCOMPARE(WithReportWindow(details, [](QWidget*) {}), report);
    QCOMPARE(driver.messageTexts(), QStringList());
}

// Opened as the program opens it, with no day handed in: the year list ends at the year the
// clock gives, so that anyone born this year can be entered (never before 2024).
void WindowFlowTest::entryWindowListsThisYear() {
    Reading reading;
    WindowFlow flow(reading);
    flow.ShowEntryWindow();
    QWidget* entry = ProgramWindow(QStringLiteral("frmMain"));
    QVERIFY(entry);
    auto* years = Child<QComboBox>(entry, "cboYear");
    const int thisYear = QDate::currentDate().year();
    QCOMPARE(years->itemText(0), QStringLiteral("1900"));
    QCOMPARE(years->itemText(years->count() - 1), QString::number(std::max(thisYear, 2024)));
}

void WindowFlowTest::closingSupportWindowEndsTheProgram_data() {
    AddWaysToCloseSupportWindow();
}

void WindowFlowTest::closingSupportWindowEndsTheProgram() {
    Reading reading;
    WindowFlow flow(reading);

    // Another loaded window, hidden, as the entry window is after an Open.
    QPointer<QWidget> other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    other->hide();
    // Closing the entry window without Proceed brings the support window.
    flow.ShowEntryWindow();
    ProgramWindow(QStringLiteral("frmMain"))->close();
    QCOMPARE(VisibleProgramWindows(), QStringList{QStringLiteral("frmNagScreen2")});
    QPointer<QWidget> support = ProgramWindow(QStringLiteral("frmNagScreen2"));
    // Closed once the loop runs, which it must then end.
    QTimer::singleShot(0, support, [support] { CloseSupportWindow(support); });
    // Only reached if closing failed to end the loop: fail instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(60000);

    QCOMPARE(QCoreApplication::exec(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(support.isNull());
    QVERIFY(other.isNull());
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{});
}

QTEST_MAIN(WindowFlowTest)
#include "tst_windowflow.moc"
