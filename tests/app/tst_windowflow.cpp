#include "app/WindowFlow.h"
#include "core/Reading.h"
#include "support/ModalDriver.h"
#include "support/ProgramWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace {

template <typename T> T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("%s has no %s", qPrintable(window->objectName()), name);
    return child;
}

void Click(QWidget* window, const char* button) {
    QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The entry window's own date lists; the unseen date picker inside the frame has lists of the
// same names.
void PickFromList(QWidget* entry, const char* list, const QString& text) {
    auto* frame = Child<QGroupBox>(entry, "fraDetails");
    auto* combo =
        frame->findChild<QComboBox*>(QString::fromLatin1(list), Qt::FindDirectChildrenOnly);
    combo->setCurrentIndex(combo->findText(text));
}

// Opens the report window from the details window, runs work in it, closes it and returns
// the report's text.
QString WithReportWindow(QWidget* details, const std::function<void(QWidget*)>& work) {
    QString text;
    QTimer::singleShot(0, [&] {
        QWidget* report = QApplication::activeModalWidget();
        QCOMPARE(report->objectName(), QStringLiteral("frmSave"));
        text = Child<QTextEdit>(report, "RTB")->toPlainText();
        work(report);
        report->close();
    });
    Click(details, "cmdPrint");
    return text;
}

} // namespace

// One reading the whole way round, as a user takes it: entered, shown, reported, saved, and
// opened again from the entry window.
class WindowFlowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void readingSavedAndOpenedAgain();
};

void WindowFlowTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void WindowFlowTest::cleanup() {
    DeleteProgramWindows();
}

void WindowFlowTest::readingSavedAndOpenedAgain() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ann.zod"));
    ModalDriver driver;
    Reading reading;
    WindowFlow flow(reading);

    flow.ShowEntryWindow();
    QWidget* entry = ProgramWindow(QStringLiteral("frmMain"));
    QTest::keyClicks(Child<QLineEdit>(entry, "txtName"), QStringLiteral("Ann"));
    QTest::mouseClick(Child<QRadioButton>(entry, "optSex(1)"), Qt::LeftButton);
    PickFromList(entry, "cboDate", QStringLiteral("21"));
    PickFromList(entry, "cboMonth", QStringLiteral("March"));
    PickFromList(entry, "cboYear", QStringLiteral("1980"));
    Click(entry, "cmdProceed");
    QCOMPARE(VisibleProgramWindows(), QStringList{QStringLiteral("frmSignDetails")});

    QWidget* details = ProgramWindow(QStringLiteral("frmSignDetails"));
    const QString report = WithReportWindow(details, [&](QWidget* reportWindow) {
        driver.chooseFile(path);
        Click(reportWindow, "cmdSave");
    });
    QVERIFY(report.startsWith(QStringLiteral("Name: Ann\n")));
    QVERIFY(report.contains(QStringLiteral("Date of Birth: March 21, 1980\n")));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll().count("\r\n"), 5);

    Click(details, "cmdBack");
    QCOMPARE(VisibleProgramWindows(), QStringList{QStringLiteral("frmMain")});

    entry = ProgramWindow(QStringLiteral("frmMain"));
    driver.chooseFile(path);
    Click(entry, "cmdOpen");
    QCOMPARE(VisibleProgramWindows(), QStringList{QStringLiteral("frmSignDetails")});
    details = ProgramWindow(QStringLiteral("frmSignDetails"));
    QCOMPARE(Child<QLabel>(details, "lblName")->text(), QStringLiteral("Ms. Ann"));
    QCOMPARE(Child<QLabel>(details, "lblDOB")->text(), QStringLiteral("21/March/1980"));
    QCOMPARE(Child<QLabel>(details, "lblStarSign")->text(), QStringLiteral("Aries"));
    QCOMPARE(WithReportWindow(details, [](QWidget*) {}), report);
    QCOMPARE(driver.messageTexts(), QStringList());
}

QTEST_MAIN(WindowFlowTest)
#include "tst_windowflow.moc"
