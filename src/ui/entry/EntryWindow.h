#pragma once

#include <QDate>
#include <QWidget>

#include <array>

class LinkLabel;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class DatePicker;
struct Reading;

// The start window: name, sex and date of birth, Proceed, and Open for a saved reading.
class EntryWindow : public QWidget {
    Q_OBJECT

public:
    // The year list runs up to today's year.
    explicit EntryWindow(Reading& reading, QWidget* parent = nullptr,
                         QDate today = QDate::currentDate());

    // True when the input may become a reading; otherwise it has said what is wrong.
    bool ValidateEntry();

    // Open with the file already chosen: the same checks, messages and hand-over as the Open
    // button.
    void OpenReadingFile(const QString& path);

    // The date picker carried below the frame's visible area, made when first asked for: no one
    // sees it, so the window's start does not pay for it.
    DatePicker* UnseenDatePicker();

signals:
    // Proceed has completed the reading; the details window should follow.
    void proceeded();
    // The window has closed; proceedPressed tells a click on Proceed from every other way out.
    void unloaded(bool proceedPressed);
    // Open has shown a saved reading, which it does without a click on Proceed.
    void openDone();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateDetailsFrame();
    void SetUpTabOrder();
    void Form_Load(QDate today);

    void cmdProceed_Click();
    void cmdOpen_Click();

    Reading& m_reading;
    bool m_proceedPressed = false;

    LinkLabel* taglineLink = nullptr;
    LinkLabel* visitLink = nullptr;
    QPushButton* cmdOpen = nullptr;
    QGroupBox* fraDetails = nullptr;
    QLabel* nameCaption = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* dayCaption = nullptr;
    QLabel* monthCaption = nullptr;
    QLabel* yearCaption = nullptr;
    QLabel* birthDayCaption = nullptr;
    QComboBox* cboDate = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboYear = nullptr;
    QPushButton* cmdProceed = nullptr;
    QLabel* sexCaption = nullptr;
    std::array<QRadioButton*, 2> optSex{};
    QButtonGroup* m_sexGroup = nullptr;
    // Carried below the frame's visible area; the window neither reads nor sets it.
    DatePicker* datePicker = nullptr;
};
