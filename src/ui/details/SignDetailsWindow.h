#pragma once

#include <QMainWindow>

struct Reading;

// Shows the current reading: name, date of birth, the sign's picture and its profile.
class frmSignDetails : public QMainWindow {
    Q_OBJECT

public:
    explicit frmSignDetails(const Reading& reading, QWidget* parent = nullptr);

signals:
    // Print: the report window should open modally over this one.
    void printRequested();
    // About Software: the About box should open modally over this one.
    void aboutRequested();
    // Back, after this window has closed: the entry window should follow.
    void backRequested();
    // The window has closed; backPressed tells a click on Back from every other way out.
    void unloaded(bool backPressed);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_backPressed = false;
};
