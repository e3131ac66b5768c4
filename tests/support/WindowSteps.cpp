/*
 * Walks the program's windows as a user would, with simulated clicks and key presses, finding each
 * control by object name through Child, so a missing one stops the run.
 */
#include "support/WindowSteps.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

void PickFromList(QWidget* entry, const char* list, const QString& text) {
    auto* frame = Child<QGroupBox>(entry, "fraDetails");
    // Only the frame's direct children are searched: the date picker's lists of the same names lie
    // deeper down.
    auto* combo =
        frame->findChild<QComboBox*>(QString::fromLatin1(list), Qt::FindDirectChildrenOnly);
    // A text the list lacks gives index -1, which leaves the list with no current item rather than
    // failing.
    combo->setCurrentIndex(combo->findText(text));
}

} // namespace

void ClickButton(QWidget* window, const char* button) {
    QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
    // Lets the windows the click closed with deleteLater be deleted before the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FillEntryWindow(QWidget* entry, const QString& name, bool male, const QString& day,
                     const QString& month, const QString& year) {
    QTest::keyClicks(Child<QLineEdit>(entry, "txtName"), name);
    QTest::mouseClick(Child<QRadioButton>(entry, male ? "optSex(0)" : "optSex(1)"), Qt::LeftButton);
    PickFromList(entry, "cboDate", day);
    PickFromList(entry, "cboMonth", month);
    PickFromList(entry, "cboYear", year);
}

QString WithReportWindow(QWidget* details, const std::function<void(QWidget*)>& work) {
    QString text;
    // Queued before the click, since the report is modal: this runs inside its event loop, while
    // the click has not returned, so the captured text is set by the time ClickButton returns.
    QTimer::singleShot(0, [&] {
        QWidget* report = QApplication::activeModalWidget();
        if (!report || report->objectName() != QStringLiteral("frmSave"))
            qFatal("the report window is not the modal window");
        text = Child<QTextEdit>(report, "RTB")->toPlainText();
        work(report);
        report->close();
    });
    ClickButton(details, "cmdPrint");
    return text;
}
