#pragma once

#include <QDialog>

// Names the program and links to the vendor's home page and branding offer.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);
};
