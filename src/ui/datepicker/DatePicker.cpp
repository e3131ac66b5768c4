/*
 * Builds three lists filled with days 1 to 31, month names and the years FirstYear to LastYear.
 * The selection lives only in their indexes: index i means day i+1, month i+1 or year FirstYear+i.
 * Every list change goes through SelectionChanged, which pulls the day into the month before
 * emitting DateChanged. Select writes a date back as indexes.
 */
#include "ui/datepicker/DatePicker.h"

#include "core/DateListTexts.h"
#include "kit/Twips.h"
#include "kit/WidgetColors.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

namespace {

QComboBox* NewList(QWidget* parent, const QString& name, const QString& accessibleName,
                   const QRect& geometry) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setGeometry(geometry);
    return list;
}

} // namespace

DatePicker::DatePicker(QWidget* parent, QDate today)
    : QWidget(parent)
    , cboDate(NewList(this, QStringLiteral("cboDate"), tr("Day"), TwipsRect(30, 30, 645, 315)))
    , cboMonth(
          NewList(this, QStringLiteral("cboMonth"), tr("Month"), TwipsRect(720, 30, 1305, 315)))
    , cboYear(
          NewList(this, QStringLiteral("cboYear"), tr("Year"), TwipsRect(2070, 30, 1095, 315))) {
    setFixedSize(TwipsSize(3195, 400));

    // The day list always holds 31 entries; ClampDay, not the list, stops a day such as 30
    // February.
    cboDate->addItems(NumberTexts(1, 31));
    cboMonth->addItems(ShownMonthNames());
    cboYear->addItems(NumberTexts(FirstYear, LastYear));

    connect(cboDate, &QComboBox::currentIndexChanged, this, &DatePicker::cboDate_Click);
    connect(cboMonth, &QComboBox::currentIndexChanged, this, &DatePicker::cboMonth_Click);
    connect(cboYear, &QComboBox::currentIndexChanged, this, &DatePicker::cboYear_Click);

    setForeColor(ButtonTextColor);
    // Example: a today in 2150 is shown as 31 December 2099.
    Select(std::clamp(today, QDate(FirstYear, 1, 1), QDate(LastYear, 12, 31)));
}

QDate DatePicker::Value() const {
    if (cboDate->currentIndex() < 0 || cboMonth->currentIndex() < 0 || cboYear->currentIndex() < 0)
        return {};
    // Example: year index 100, month index 1 and day index 9 give 10 February 2000.
    return {cboYear->currentIndex() + FirstYear, cboMonth->currentIndex() + 1,
            cboDate->currentIndex() + 1};
}

bool DatePicker::setValue(QDate date) {
    if (!date.isValid() || date.year() < FirstYear || date.year() > LastYear)
        return false;
    Select(date);
    return true;
}

void DatePicker::Select(QDate date) {
    // The day comes last so that a correction on the way only touches the old day.
    cboYear->setCurrentIndex(date.year() - FirstYear);
    cboMonth->setCurrentIndex(date.month() - 1);
    // Example: going from 29 February 2000 to 31 March 2001, the year change first clamps the old
    // day to 28, then the day is set to 31.
    cboDate->setCurrentIndex(date.day() - 1);
}

void DatePicker::setForeColor(OleColor color) {
    m_foreColor = color;
    for (QComboBox* list : {cboDate, cboMonth, cboYear})
        SetListTextColor(list, color);
}

void DatePicker::setEnabledFlag(bool enabled) {
    m_enabled = enabled;
    for (QComboBox* list : {cboDate, cboMonth, cboYear})
        list->setEnabled(enabled);
}

void DatePicker::cboDate_Click() {
    SelectionChanged();
}

void DatePicker::cboMonth_Click() {
    SelectionChanged();
}

void DatePicker::cboYear_Click() {
    SelectionChanged();
}

void DatePicker::SelectionChanged() {
    ClampDay();
    emit DateChanged();
}

void DatePicker::ClampDay() {
    const int month = cboMonth->currentIndex() + 1;
    // Nothing is corrected while the month or day list has no selection.
    if (month < 1 || cboDate->currentIndex() < 0)
        return;
    // With no year selected the list's index -1 stands for 1899, an ordinary year.
    const int days = QDate(cboYear->currentIndex() + FirstYear, month, 1).daysInMonth();
    // Example: day 31 with April selected gives days = 30, so the day index becomes 29, which is
    // day 30.
    if (cboDate->currentIndex() + 1 > days) {
        // The correction belongs to the change being handled: one DateChanged for both.
        const QSignalBlocker quiet(cboDate);
        cboDate->setCurrentIndex(days - 1);
    }
}
