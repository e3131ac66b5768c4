#pragma once

#include <QDialog>

class LinkLabel;
class QPushButton;
class QTextEdit;
struct Reading;

// The report of the current reading, with Save and Print; shown modally over the details.
// Composed afresh each time the window is made; its links live as long as the window.
class frmSave : public QDialog {
    Q_OBJECT

public:
    explicit frmSave(const Reading& reading, QWidget* parent = nullptr);
    ~frmSave() override;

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
    void Label3_Click();
    void Label13_Click();
    void Label14_Click();

    const Reading& m_reading;
    LinkLabel* Label14;
    LinkLabel* Label3;
    QTextEdit* RTB;
    QPushButton* cmdPrint;
    QPushButton* cmdSave;
    LinkLabel* Label13;
};
