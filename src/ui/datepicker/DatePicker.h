#pragma once

#include "kit/OleColor.h"

#include <QDate>
#include <QWidget>

class QComboBox;

// One calendar date picked from three drop-down lists side by side: day ("cboDate"), month
// ("cboMonth") and year ("cboYear", 1900 to 2099). The lists hold the whole state; after every
// change of selection the day is pulled back into the selected month, then DateChanged is
// emitted, so a container never sees an impossible date.
//
// The control keeps a fixed size of 3195 x 400 twips whatever size its container asks for. Its
// class identifier, "Solvane.ucNADatePicker", is kept as the class info "ClassIdentifier".
class DatePicker : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("ClassIdentifier", "Solvane.ucNADatePicker")
    Q_PROPERTY(QDate Value READ Value NOTIFY DateChanged)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledFlag)

public:
    static constexpr int FirstYear = 1900;
    static constexpr int LastYear = 2099;

    // Starts showing today. A today outside the years of the list is moved to the nearest day
    // the lists can show: 1 January 1900 or 31 December 2099.
    explicit DatePicker(QWidget* parent = nullptr, QDate today = QDate::currentDate());

    // The selected date; an invalid QDate while one of the lists has no selection.
    QDate Value() const;
    // Selects the year, then the month, then the day of date; each is a change of selection
    // with its own DateChanged. A date outside 1900 to 2099 (or an invalid one) is refused:
    // false, and nothing changes.
    [[nodiscard]] bool setValue(QDate date);

    // The text colour of the three lists, 0x00BBGGRR or a system colour reference; it starts
    // as the button-text colour. The lists draw it where it reads well on them, else its
    // readable counterpart of the same hue, and a system colour follows the desktop.
    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor color);

    // The control's own enabled flag: writing it enables or disables the three lists. It is
    // separate from QWidget::setEnabled, which Qt keeps as it is and which leaves this flag
    // alone.
    bool Enabled() const { return m_enabled; }
    void setEnabledFlag(bool enabled);

signals:
    // A selection changed and the day correction has run.
    void DateChanged();

private slots:
    void cboDate_Click();
    void cboMonth_Click();
    void cboYear_Click();

private:
    void Select(QDate date);
    void SelectionChanged();
    void ClampDay();

    QComboBox* cboDate;
    QComboBox* cboMonth;
    QComboBox* cboYear;
    OleColor m_foreColor = ButtonTextColor;
    bool m_enabled = true;
};
