/*
 * Drives the entry window through Qt Test. Most slots show an EntryWindow over a fresh Reading,
 * find its children by object name, and check the lists, the focus, the messages and what lands in
 * the Reading. The validation rows set a name, a sex and a date by list positions and click
 * Proceed. A refusal must show one information box and leave the window and the Reading unchanged.
 * An accepted entry must fill the Reading and emit proceeded and unloaded once each. Deferred
 * deletes are flushed after Proceed or close so a window that asked to be deleted is gone before
 * the checks, and two slots go through WindowFlow to see which window follows.
 */
#include "app/WindowFlow.h"
#include "core/Reading.h"
#include "support/ModalDriver.h"
#include "support/ProgramWindows.h"
#include "support/SampleReading.h"
#include "support/UrlRecorder.h"
#include "support/WindowTestCase.h"
#include "ui/datepicker/DatePicker.h"
#include "ui/entry/EntryWindow.h"
#include "web/PageKey.h"
#include "web/VendorSite.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// The February and day-31 refusals differ only by the space before the exclamation mark, so
// comparing the whole text tells which check refused the date.
const QString enterName = QStringLiteral("Please Enter Your Name");
const QString specifySex = QStringLiteral("Please Specify Your Sex");
const QString wrongFebruary = QStringLiteral("Please Enter Correct Date Or Month!");
const QString wrongDay31 = QStringLiteral("Please Enter Correct Date Or Month !");

// Looks a child up by type and object name and returns null when none matches; callers here use
// the result directly, so every name they pass must exist in the window.
template <typename T> T* Child(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

// Collects every item's text in index order so a whole list can be compared with its expected
// items in one QCOMPARE.
QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int index = 0; index < list->count(); ++index)
        items << list->itemText(index);
    return items;
}

// Puts the window's lists on a date by their positions, as picking from them would.
void PickDate(QWidget* window, int day, int month, int year) {
    // Indices follow from the lists formLoad checks: days and months start at index 0 for 1, and
    // years start at 1900. For example, 21 March 1980 becomes indices 20, 2 and 80.
    Child<QComboBox>(window, "cboDate")->setCurrentIndex(day - 1);
    Child<QComboBox>(window, "cboMonth")->setCurrentIndex(month - 1);
    Child<QComboBox>(window, "cboYear")->setCurrentIndex(year - 1900);
}

} // namespace

// QTest runs each private slot in turn, and each slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class EntryTest : public WindowTestCase {
    Q_OBJECT

private slots:
    void formLoad_data();
    void formLoad();
    void tabOrder_data();
    void tabOrder();
    void unseenDatePicker();
    void validateEntry_data();
    void validateEntry();
    void keyboardProceed();
    void proceedShowsDetailsWindow();
    void closeShowsSupportWindow();
    void linkLabels_data();
    void linkLabels();

private:
    // Builds an EntryWindow with no parent over the given Reading, with the given date as today,
    // then shows it and waits for it to be active. A window that never becomes active only logs a
    // warning, so the later focus checks are what fail.
    EntryWindow* ShowEntry(Reading& reading, QDate today = QDate::currentDate());
};

EntryWindow* EntryTest::ShowEntry(Reading& reading, QDate today) {
    auto* window = new EntryWindow(reading, nullptr, today);
    window->show();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("entry window not active");
    return window;
}

// Each row pairs a today with the last year expected in the year list. The list ends at the later
// of today's year and 2024: 2026 gives 2026, 1 January 2031 gives 2031, and 1980 gives 2024.
void EntryTest::formLoad_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("lastYear");
    QTest::newRow("2026") << QDate(2026, 12, 13) << 2026;
    QTest::newRow("first day of a year") << QDate(2031, 1, 1) << 2031;
    QTest::newRow("clock before 2024") << QDate(1980, 6, 1) << 2024;
}

void EntryTest::formLoad() {
    QFETCH(QDate, today);
    QFETCH(int, lastYear);
    Reading reading;
    EntryWindow* window = ShowEntry(reading, today);

    // The expected items are rebuilt here: 31 days whatever the month, English month names, and
    // every year from 1900 to lastYear inclusive.
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    QStringList years;
    for (int year = 1900; year <= lastYear; ++year)
        years << QString::number(year);
    const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};

    const auto* cboDate = Child<QComboBox>(window, "cboDate");
    const auto* cboMonth = Child<QComboBox>(window, "cboMonth");
    const auto* cboYear = Child<QComboBox>(window, "cboYear");
    QCOMPARE(Items(cboDate), days);
    QCOMPARE(Items(cboMonth), months);
    QCOMPARE(Items(cboYear), years);
    // All three lists start on their first item and cannot be typed into, so a date can only be
    // made of offered items.
    for (const QComboBox* list : {cboDate, cboMonth, cboYear}) {
        QCOMPARE(list->currentIndex(), 0);
        QVERIFY(!list->isEditable());
    }
    // Neither sex button starts checked, so the user must choose one.
    QVERIFY(!Child<QRadioButton>(window, "optSex(0)")->isChecked());
    QVERIFY(!Child<QRadioButton>(window, "optSex(1)")->isChecked());
    auto* txtName = Child<QLineEdit>(window, "txtName");
    QVERIFY(txtName->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), txtName);
}

// The date picker is made on demand and adds widgets to the window, so the tab order is checked
// both before and after it exists.
void EntryTest::tabOrder_data() {
    QTest::addColumn<bool>("pickerMade");
    QTest::newRow("as shown") << false;
    QTest::newRow("with the unseen date picker made") << true;
}

void EntryTest::tabOrder() {
    QFETCH(bool, pickerMade);
    Reading reading;
    EntryWindow* window = ShowEntry(reading);
    if (pickerMade)
        window->UnseenDatePicker();

    QWidget* const start = Child<QLineEdit>(window, "txtName");
    QStringList order{start->objectName()};
    // Walks the whole focus chain once, from the name box round to itself. It keeps only widgets
    // that accept Tab focus and are visible within the window, so a picker list that took focus
    // would appear and break the comparison.
    for (QWidget* widget = start->nextInFocusChain(); widget != start;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window))
            order << widget->objectName();
    }
    // The unseen date picker's lists take no focus; the rest keeps the designed order.
    QCOMPARE(order, QStringList({"txtName", "cmdProceed", "optSex(0)", "optSex(1)", "Label14",
                                 "Label3", "cmdOpen", "cboMonth", "cboDate", "cboYear"}));
}

// The date picker is made on first use, after the window is shown, and is then what it always
// was: named, showing today, below the frame's visible area and never taking the focus.
void EntryTest::unseenDatePicker() {
    Reading reading;
    // Taking the date before and after showing the window brackets the picker's value, so the
    // check holds even if midnight passes during the test.
    const QDate before = QDate::currentDate();
    EntryWindow* window = ShowEntry(reading);
    QCOMPARE(window->findChild<DatePicker*>(), nullptr);

    DatePicker* picker = window->UnseenDatePicker();
    QVERIFY(picker);
    // A second call returns the same picker instead of making another.
    QCOMPARE(window->UnseenDatePicker(), picker);
    QCOMPARE(window->findChild<DatePicker*>(QStringLiteral("ucNADatePicker1")), picker);
    const QDate value = picker->Value();
    QVERIFY2(value >= before && value <= QDate::currentDate(), qPrintable(value.toString()));

    auto* frame = Child<QGroupBox>(window, "fraDetails");
    QCOMPARE(picker->parentWidget(), frame);
    QVERIFY(picker->isVisible());
    // The picker's geometry is in the frame's coordinates, so missing the frame's rect means it
    // lies outside what the frame shows even though it counts as visible.
    QVERIFY(!frame->rect().intersects(picker->geometry()));
    QCOMPARE(picker->focusPolicy(), Qt::NoFocus);
    // Every child of the picker is checked as well, since any one of them taking focus would join
    // the tab chain.
    for (const QWidget* part : picker->findChildren<QWidget*>())
        QCOMPARE(part->focusPolicy(), Qt::NoFocus);
    QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(window, "txtName"));
}

// A sex of 0 clicks the first button and 1 the second. When a row is accepted, storedName is the
// Name the Reading must hold.
void EntryTest::validateEntry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sex"); // -1: none chosen
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("focus");   // where a message leaves the focus; empty: unchecked
    QTest::addColumn<QString>("storedName");

    const QString none;
    // The name is checked first: with an empty name, the name message comes whether or not a sex
    // is chosen.
    QTest::newRow("fresh window") << "" << -1 << 1 << 1 << 1900 << enterName << "txtName" << none;
    QTest::newRow("empty name with a sex")
        << "" << 1 << 1 << 1 << 1900 << enterName << "txtName" << none;
    QTest::newRow("no sex") << "Ann" << -1 << 1 << 1 << 1900 << specifySex << "cmdProceed" << none;
    // A name of only spaces is accepted and stored trimmed to empty, so only a box that is empty
    // as typed is refused.
    QTest::newRow("spaces-only name") << "   " << 0 << 1 << 1 << 1900 << none << none << "";
    QTest::newRow("name trimmed") << "  Ann Lee " << 1 << 1 << 1 << 1900 << none << none
                                  << "Ann Lee";
    // In these February rows, the 29th is refused in 1900 and 2023 and accepted in 2024 and 2000,
    // so leap years follow the century rule. The 30th and 31st are always refused.
    QTest::newRow("29 Feb 1900") << "Ann" << 1 << 29 << 2 << 1900 << wrongFebruary << none << none;
    QTest::newRow("29 Feb 2023") << "Ann" << 1 << 29 << 2 << 2023 << wrongFebruary << none << none;
    QTest::newRow("31 Feb 2023") << "Ann" << 1 << 31 << 2 << 2023 << wrongFebruary << none << none;
    QTest::newRow("30 Feb 2024") << "Ann" << 1 << 30 << 2 << 2024 << wrongFebruary << none << none;
    QTest::newRow("31 Feb 2000") << "Ann" << 1 << 31 << 2 << 2000 << wrongFebruary << none << none;
    QTest::newRow("28 Feb 2023") << "Ann" << 1 << 28 << 2 << 2023 << none << none << "Ann";
    QTest::newRow("29 Feb 2024") << "Ann" << 1 << 29 << 2 << 2024 << none << none << "Ann";
    QTest::newRow("29 Feb 2000") << "Ann" << 0 << 29 << 2 << 2000 << none << none << "Ann";
    // The 31st is refused in the four 30-day months with the spaced message, and accepted in May
    // and December.
    QTest::newRow("31 April") << "Ann" << 1 << 31 << 4 << 1980 << wrongDay31 << none << none;
    QTest::newRow("31 June") << "Ann" << 1 << 31 << 6 << 1980 << wrongDay31 << none << none;
    QTest::newRow("31 September") << "Ann" << 1 << 31 << 9 << 1980 << wrongDay31 << none << none;
    QTest::newRow("31 November") << "Ann" << 1 << 31 << 11 << 1980 << wrongDay31 << none << none;
    QTest::newRow("30 April") << "Ann" << 1 << 30 << 4 << 1980 << none << none << "Ann";
    QTest::newRow("31 May") << "Ann" << 1 << 31 << 5 << 1980 << none << none << "Ann";
    QTest::newRow("31 December 2024") << "Ann" << 0 << 31 << 12 << 2024 << none << none << "Ann";
}

// Clicks Proceed on a filled-in window: a refusal shows exactly one message and leaves the
// window and the reading as they were; an accepted entry fills the reading and closes the window
// as a click on Proceed.
void EntryTest::validateEntry() {
    QFETCH(QString, name);
    QFETCH(int, sex);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, storedName);

    ModalDriver driver;
    Reading reading;
    // The QPointer turns null once an accepted window is deleted, which the final check relies on.
    QPointer<EntryWindow> window = ShowEntry(reading);
    // The spies are made before any input so every emission is counted.
    QSignalSpy proceeded(window.data(), &EntryWindow::proceeded);
    QSignalSpy unloaded(window.data(), &EntryWindow::unloaded);

    QTest::keyClicks(Child<QLineEdit>(window, "txtName"), name);
    if (sex >= 0)
        QTest::mouseClick(Child<QRadioButton>(window, sex == 0 ? "optSex(0)" : "optSex(1)"),
                          Qt::LeftButton);
    PickDate(window, day, month, year);
    // The focus starts away from the name box, so the focus check after the name refusal shows the
    // window moved it back there.
    Child<QComboBox>(window, "cboYear")->setFocus();
    QTest::mouseClick(Child<QPushButton>(window, "cmdProceed"), Qt::LeftButton);
    // An accepted window is deleted later, so deferred deletes are flushed before the QPointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (!message.isEmpty()) {
        // Exactly one box is shown: a refusal stops at the first failing check.
        QCOMPARE(driver.messageBoxes().size(), 1);
        const SeenMessageBox& box = driver.messageBoxes().constFirst();
        QCOMPARE(box.text, message);
        QCOMPARE(box.title, QStringLiteral("Solvane"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QVERIFY(window && window->isVisible());
        if (!focus.isEmpty())
            QCOMPARE(window->focusWidget()->objectName(), focus);
        QCOMPARE(proceeded.count(), 0);
        QCOMPARE(unloaded.count(), 0);
        // Name, Sex and Day stay empty, so a refusal writes nothing to the Reading.
        QVERIFY(reading.Name.isEmpty() && reading.Sex.isEmpty() && reading.Day.isEmpty());
        return;
    }
    QVERIFY(driver.messageBoxes().isEmpty());
    QCOMPARE(reading.Name, storedName);
    // Sex 0 is stored as Male and 1 as Female. The month is stored by its English name, so month 3
    // becomes March.
    QCOMPARE(reading.Sex, sex == 0 ? QStringLiteral("Male") : QStringLiteral("Female"));
    QCOMPARE(reading.Day, QString::number(day));
    QCOMPARE(reading.Month, QLocale(QLocale::English).standaloneMonthName(month));
    QCOMPARE(reading.Year, QString::number(year));
    QCOMPARE(proceeded.count(), 1);
    QCOMPARE(unloaded.count(), 1);
    // The single unloaded emission carries true as its first argument after a Proceed.
    QCOMPARE(unloaded.constFirst().constFirst().toBool(), true);
    QVERIFY(!window);
}

// Proceed by its access key from the name box: the sex message moves the focus to Proceed, where
// Space then hands over like a mouse click.
void EntryTest::keyboardProceed() {
    ModalDriver driver;
    Reading reading;
    EntryWindow* window = ShowEntry(reading);
    QSignalSpy unloaded(window, &EntryWindow::unloaded);

    auto* txtName = Child<QLineEdit>(window, "txtName");
    QTest::keyClicks(txtName, QStringLiteral("Ann"));
    QCOMPARE(QApplication::focusWidget(), txtName);
    // Alt+P is sent to the window rather than to a button, so it acts as Proceed's access key
    // while the name box holds the focus.
    QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(driver.messageTexts(), QStringList{specifySex});
    auto* cmdProceed = Child<QPushButton>(window, "cmdProceed");
    // After the sex message the focus sits on Proceed, so a Space there presses it as on any
    // focused push button.
    QCOMPARE(window->focusWidget(), cmdProceed);

    Child<QRadioButton>(window, "optSex(0)")->setChecked(true);
    QTest::keyClick(cmdProceed, Qt::Key_Space);
    QTRY_COMPARE(unloaded.count(), 1);
    QCOMPARE(unloaded.constFirst().constFirst().toBool(), true);
    QCOMPARE(reading.Sex, QStringLiteral("Male"));
    // The message count staying at one shows the second press passed validation.
    QCOMPARE(driver.messageTexts().size(), 1);
}

void EntryTest::proceedShowsDetailsWindow() {
    ModalDriver driver;
    Reading reading;
    // WindowFlow shows the windows itself. They are found by object name, with frmMain being the
    // window that holds txtName.
    WindowFlow flow(reading);
    flow.ShowEntryWindow();
    QWidget* window = ProgramWindow(QStringLiteral("frmMain"));
    QVERIFY(window);

    QTest::keyClicks(Child<QLineEdit>(window, "txtName"), QStringLiteral("Ann"));
    QTest::mouseClick(Child<QRadioButton>(window, "optSex(1)"), Qt::LeftButton);
    // These inputs must match SampleReadingFields, since the whole Reading is compared with it.
    PickDate(window, 21, 3, 1980);
    QTest::mouseClick(Child<QPushButton>(window, "cmdProceed"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(driver.messageBoxes().isEmpty());
    QCOMPARE(SampleFields(reading), SampleReadingFields());
    // A reading entered by hand is not marked as coming from a saved reading.
    QVERIFY(!reading.FromSavedReading);

    QWidget* details = ProgramWindow(QStringLiteral("frmSignDetails"));
    QVERIFY(details && details->isVisible());
    // After Proceed the entry window is gone, and the support window is either absent or hidden.
    QVERIFY(!ProgramWindow(QStringLiteral("frmMain")));
    QWidget* support = ProgramWindow(QStringLiteral("frmNagScreen2"));
    QVERIFY(!support || !support->isVisible());
}

void EntryTest::closeShowsSupportWindow() {
    Reading reading;
    WindowFlow flow(reading);
    flow.ShowEntryWindow();
    QWidget* window = ProgramWindow(QStringLiteral("frmMain"));
    QVERIFY(window);

    // Closing without Proceed must lead to the support window and never to the details window.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!ProgramWindow(QStringLiteral("frmMain")));
    QWidget* support = ProgramWindow(QStringLiteral("frmNagScreen2"));
    QVERIFY(support && support->isVisible());
    QVERIFY(!ProgramWindow(QStringLiteral("frmSignDetails")));
}

void EntryTest::linkLabels_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("tagline") << "Label14";
    QTest::newRow("visit") << "Label3";
}

void EntryTest::linkLabels() {
    QFETCH(QString, label);

    UrlRecorder recorder;
    Reading reading;
    EntryWindow* window = ShowEntry(reading);
    auto* link = window->findChild<QLabel*>(label);
    QVERIFY(link);
    // Label3's caption is built from VendorHost, so it follows the host rather than a fixed
    // string.
    QCOMPARE(Child<QLabel>(window, "Label3")->text(),
             QStringLiteral("Click Here To Visit ") + VendorHost() + QStringLiteral(" Now"));

    // Each label click opens the home page address, and a second click opens it again. Nothing
    // else changes: the window stays up and the name box stays empty.
    const QString home = VendorPageAddress(PageKey::HomePage);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(recorder.addresses(), QStringList{home});
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(recorder.addresses(), QStringList({home, home}));
    QVERIFY(window->isVisible());
    QVERIFY(Child<QLineEdit>(window, "txtName")->text().isEmpty());
}

// QTEST_MAIN creates the QApplication and runs the slots. The moc include supplies the Q_OBJECT
// code for a class declared in this .cpp.
QTEST_MAIN(EntryTest)
#include "tst_entry.moc"
