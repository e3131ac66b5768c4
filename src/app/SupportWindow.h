#pragma once

#include <QWidget>

// The last window: asks the user to keep visiting the vendor's site and offers a
// refer-a-friend form. Closing it in any way ends the program.
class frmNagScreen2 : public QWidget {
    Q_OBJECT

public:
    explicit frmNagScreen2(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
