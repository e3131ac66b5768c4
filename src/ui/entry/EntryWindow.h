#pragma once

#include <QWidget>

struct Reading;

// The start window: name, sex and date of birth, Proceed, and Open for a saved reading.
class frmMain : public QWidget {
    Q_OBJECT

public:
    explicit frmMain(Reading& reading, QWidget* parent = nullptr);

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
    Reading& m_reading;
    bool m_proceedPressed = false;
};
