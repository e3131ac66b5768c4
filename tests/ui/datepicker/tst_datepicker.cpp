/*
 * Drives DatePicker through its three combo boxes for day, month and year, which it finds by
 * object name. The tests cover where the lists sit in twips and what they hold, and how a start
 * date outside the years 1900 to 2099 is pulled to the nearest end. They also cover how a picked
 * day is pulled back into its month, how setValue refuses dates the year list cannot show, the
 * enabled flag, the text colours and the fixed size. Picks go through key presses, so DateChanged
 * is emitted as it would be for a user.
 */
#include "kit/ReadableColor.h"
#include "kit/Twips.h"
#include "support/DesktopPalettes.h"
#include "ui/datepicker/DatePicker.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

namespace {

// Text reads well from this contrast ratio on (WCAG 2, level AA for body text).
constexpr double readableContrast = 4.5;

// qFatal stops the whole run when a list is missing, so no test carries on with a null pointer.
QComboBox* List(DatePicker& picker, const char* name) {
    auto* list = picker.findChild<QComboBox*>(QLatin1String(name));
    if (!list)
        qFatal("no list %s", name);
    return list;
}

QList<QComboBox*> Lists(DatePicker& picker) {
    return {List(picker, "cboDate"), List(picker, "cboMonth"), List(picker, "cboYear")};
}

// A user's pick: the key press goes through the list's own keyboard handling.
void Pick(QComboBox* list, Qt::Key key) {
    list->setFocus();
    // On a combo box, Key_End selects the last item and Key_Down the next one; the tests below use
    // both.
    QTest::keyClick(list, key);
}

} // namespace

class DatePickerTest : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void startsShowingToday_data();
    void startsShowingToday();
    void pickedDayIsPulledIntoMonth();
    void pickedMonthAndYearCorrectTheDay();
    void writingValueShowsExactlyThatDate();
    void writingYearOutsideListIsRefused_data();
    void writingYearOutsideListIsRefused();
    void enabledFlag();
    void foreColor();
    void keepsItsSize_data();
    void keepsItsSize();
};

void DatePickerTest::layout() {
    DatePicker picker;
    QCOMPARE(picker.Value(), QDate::currentDate());
    QCOMPARE(QString::fromLatin1(
                 picker.metaObject()
                     ->classInfo(picker.metaObject()->indexOfClassInfo("ClassIdentifier"))
                     .value()),
             QStringLiteral("Solvane.ucNADatePicker"));
    const QList<QComboBox*> lists = Lists(picker);
    const QList<QRect> places{TwipsRect(30, 30, 645, 315), TwipsRect(720, 30, 1305, 315),
                              TwipsRect(2070, 30, 1095, 315)};
    const QStringList accessibleNames{"Day", "Month", "Year"};
    // The lists come in the order day, month, year, matching places and accessibleNames by index.
    for (int i = 0; i < lists.size(); ++i) {
        QCOMPARE(lists[i]->parentWidget(), &picker);
        QCOMPARE(lists[i]->geometry(), places[i]);
        QCOMPARE(lists[i]->accessibleName(), accessibleNames[i]);
        QVERIFY(!lists[i]->isEditable());
    }
    // The day list always holds 31 entries; a day the month lacks is corrected only after it is
    // picked.
    QCOMPARE(lists[0]->count(), 31);
    QCOMPARE(lists[0]->itemText(0), QStringLiteral("1"));
    QCOMPARE(lists[0]->itemText(30), QStringLiteral("31"));
    QCOMPARE(lists[1]->count(), 12);
    QCOMPARE(lists[1]->itemText(0), QStringLiteral("January"));
    QCOMPARE(lists[1]->itemText(11), QStringLiteral("December"));
    // 200 entries: the years 1900 through 2099 inclusive.
    QCOMPARE(lists[2]->count(), 200);
    QCOMPARE(lists[2]->itemText(0), QStringLiteral("1900"));
    QCOMPARE(lists[2]->itemText(199), QStringLiteral("2099"));
}

void DatePickerTest::startsShowingToday_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("shown");
    QTest::newRow("leap day") << QDate(2024, 2, 29) << QDate(2024, 2, 29);
    QTest::newRow("first day") << QDate(1900, 1, 1) << QDate(1900, 1, 1);
    QTest::newRow("last day") << QDate(2099, 12, 31) << QDate(2099, 12, 31);
    // A start date outside the year list becomes the list's first or last day, not the same day in
    // the nearest year: 15 June 1899 becomes 1 January 1900.
    QTest::newRow("before the list") << QDate(1899, 6, 15) << QDate(1900, 1, 1);
    QTest::newRow("after the list") << QDate(2100, 2, 28) << QDate(2099, 12, 31);
}

void DatePickerTest::startsShowingToday() {
    QFETCH(QDate, today);
    QFETCH(QDate, shown);
    const DatePicker picker(nullptr, today);
    QCOMPARE(picker.Value(), shown);
}

void DatePickerTest::pickedDayIsPulledIntoMonth() {
    DatePicker picker(nullptr, QDate(1900, 2, 1));
    QSignalSpy changes(&picker, &DatePicker::DateChanged);
    QComboBox* days = List(picker, "cboDate");
    QDate seen;
    // Reading Value inside the slot checks that the date is already corrected when DateChanged
    // fires.
    connect(&picker, &DatePicker::DateChanged, this, [&] { seen = picker.Value(); });
    // End selects 31, but 1900 is not a leap year (divisible by 100 but not by 400), so the day
    // becomes 28 and only one signal is sent.
    Pick(days, Qt::Key_End);
    QCOMPARE(picker.Value(), QDate(1900, 2, 28));
    QCOMPARE(days->currentText(), QStringLiteral("28"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(seen, QDate(1900, 2, 28));
}

void DatePickerTest::pickedMonthAndYearCorrectTheDay() {
    DatePicker picker(nullptr, QDate(2004, 1, 30));
    QSignalSpy changes(&picker, &DatePicker::DateChanged);
    // February follows January, and 2004 is a leap year, so 30 January becomes 29 February; moving
    // on to 2005 then leaves 28.
    Pick(List(picker, "cboMonth"), Qt::Key_Down);
    QCOMPARE(picker.Value(), QDate(2004, 2, 29));
    QCOMPARE(changes.count(), 1);
    Pick(List(picker, "cboYear"), Qt::Key_Down);
    QCOMPARE(picker.Value(), QDate(2005, 2, 28));
    QCOMPARE(changes.count(), 2);
}

void DatePickerTest::writingValueShowsExactlyThatDate() {
    DatePicker picker(nullptr, QDate(2009, 2, 10));
    QSignalSpy changes(&picker, &DatePicker::DateChanged);
    // Starting in February makes this a check that day 31 reaches March untouched rather than
    // being pulled back to 28 on the way.
    QVERIFY(picker.setValue(QDate(2010, 3, 31)));
    QCOMPARE(picker.Value(), QDate(2010, 3, 31));
    QCOMPARE(List(picker, "cboDate")->currentText(), QStringLiteral("31"));
    QCOMPARE(List(picker, "cboMonth")->currentText(), QStringLiteral("March"));
    QCOMPARE(List(picker, "cboYear")->currentText(), QStringLiteral("2010"));
    // Each of the three lists changed.
    QCOMPARE(changes.count(), 3);
}

void DatePickerTest::writingYearOutsideListIsRefused_data() {
    QTest::addColumn<QDate>("date");
    QTest::newRow("after the list") << QDate(2100, 1, 1);
    QTest::newRow("before the list") << QDate(1899, 12, 31);
    // An invalid QDate is refused just like a year outside the list.
    QTest::newRow("no date") << QDate();
}

void DatePickerTest::writingYearOutsideListIsRefused() {
    QFETCH(QDate, date);
    DatePicker picker(nullptr, QDate(2009, 2, 10));
    QSignalSpy changes(&picker, &DatePicker::DateChanged);
    QVERIFY(!picker.setValue(date));
    QCOMPARE(picker.Value(), QDate(2009, 2, 10));
    QCOMPARE(changes.count(), 0);
}

void DatePickerTest::enabledFlag() {
    DatePicker picker(nullptr, QDate(2009, 2, 10));
    QVERIFY(picker.Enabled());
    picker.setEnabledFlag(false);
    QVERIFY(!picker.Enabled());
    for (QComboBox* list : Lists(picker)) {
        QVERIFY(!list->isEnabled());
        // Key presses on disabled lists are ignored, so the value checked below stays the same.
        Pick(list, Qt::Key_Down);
    }
    QCOMPARE(picker.Value(), QDate(2009, 2, 10));
    picker.setEnabledFlag(true);
    QVERIFY(picker.Enabled());
    for (QComboBox* list : Lists(picker))
        QVERIFY(list->isEnabled());
}

// The default button-text colour follows the desktop, also when the desktop changes it. Red on
// the white lists falls short of readable, so they draw the nearest red that is.
void DatePickerTest::foreColor() {
    DatePicker picker;
    QCOMPARE(picker.ForeColor(), ButtonTextColor);
    // Dark and light palettes are applied in turn, so a list that merely kept its first colour
    // would fail one of them.
    for (const QPalette& desktop : {DarkPalette(), LightPalette()}) {
        QApplication::setPalette(desktop);
        // The application hands a new palette to its widgets through the event loop.
        QCoreApplication::processEvents();
        for (QComboBox* list : Lists(picker)) {
            QCOMPARE(list->palette().color(QPalette::ButtonText),
                     desktop.color(QPalette::ButtonText));
        }
    }

    // ForeColor reports the value exactly as set, while the lists may draw an adjusted colour: hue
    // 0, full saturation, a red component above 200, and a contrast with their Base colour of at
    // least readableContrast.
    picker.setForeColor(0x000000FF);
    QCOMPARE(picker.ForeColor(), OleColor(0x000000FF));
    for (QComboBox* list : Lists(picker)) {
        const QColor text = list->palette().color(QPalette::Text);
        QCOMPARE(text.hue(), 0);
        QCOMPARE(text.saturation(), 255);
        QVERIFY(text.red() > 200);
        QVERIFY(ContrastRatio(text, list->palette().color(QPalette::Base)) >= readableContrast);
    }
}

void DatePickerTest::keepsItsSize_data() {
    QTest::addColumn<bool>("throughGeometry");
    QTest::newRow("resize") << false;
    QTest::newRow("setGeometry") << true;
}

void DatePickerTest::keepsItsSize() {
    QFETCH(bool, throughGeometry);
    QWidget container;
    DatePicker picker(&container);
    if (throughGeometry)
        picker.setGeometry(TwipsRect(1080, 3360, 5000, 1000));
    else
        picker.resize(TwipsSize(5000, 1000));
    // Neither resize nor setGeometry changes the size: 3195 twips is the year list's right edge
    // (2070 + 1095) plus the same 30-twip margin the lists keep on the left.
    QCOMPARE(picker.size(), TwipsSize(3195, 400));
}

QTEST_MAIN(DatePickerTest)
#include "tst_datepicker.moc"
