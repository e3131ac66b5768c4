#pragma once

#include <QDialog>

class LinkLabel;
class QFrame;
class QLabel;
class QPushButton;

// Names the program and links to the vendor's home page and branding offer.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

private:
    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCobrand_Click();

    QPushButton* cmdOK = nullptr;
    QLabel* picIcon = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    LinkLabel* lblCobrand = nullptr;
    QLabel* Label3 = nullptr;
    LinkLabel* lblHomePage = nullptr;
    QFrame* Line2 = nullptr;
};
