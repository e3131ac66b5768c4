#pragma once

#include <QDialog>

class LinkLabel;
class QFrame;
class QLabel;
class QPushButton;

// Names the program and links to the vendor's home page and branding offer.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

private:
    QPushButton* cmdOK = nullptr;
    QLabel* picIcon = nullptr;
    QLabel* descriptionLabel = nullptr;
    QLabel* captionLabel = nullptr;
    LinkLabel* lblCobrand = nullptr;
    QLabel* brandingOfferLabel = nullptr;
    LinkLabel* lblHomePage = nullptr;
    QFrame* separatorLine = nullptr;
};
