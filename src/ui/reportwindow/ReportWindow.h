#pragma once

#include <QDialog>

class LinkLabel;
class QPushButton;
class QTextEdit;
struct Reading;

// The report of the current reading, with Save and Print; shown modally over the details.
// Composed afresh each time the window is made; its links live as long as the window.
class ReportWindow : public QDialog {
    Q_OBJECT

public:
    explicit ReportWindow(const Reading& reading, QWidget* parent = nullptr);

private:
    void Form_Load();
    void cmdSave_Click();
    void cmdPrint_Click();

    const Reading& m_reading;
    LinkLabel* taglineLink;
    LinkLabel* visitLink;
    QTextEdit* RTB;
    QPushButton* cmdPrint;
    QPushButton* cmdSave;
    LinkLabel* brandingLink;
};
