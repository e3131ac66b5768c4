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
    ~ReportWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void cmdSave_Click();
    void cmdPrint_Click();
    // Whatever the user does in the report box empties the system clipboard.
    void RTB_Change();
    void RTB_Click();
    void RTB_MouseDown();
    void RTB_MouseMove();
    void RTB_MouseUp();

    const Reading& m_reading;
    LinkLabel* taglineLink;
    LinkLabel* visitLink;
    QTextEdit* RTB;
    QPushButton* cmdPrint;
    QPushButton* cmdSave;
    LinkLabel* brandingLink;
};
