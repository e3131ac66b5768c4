#pragma once

#include <QDialog>

struct Reading;

// The report of the current reading, with Save and Print; shown modally over the details.
class frmSave : public QDialog {
    Q_OBJECT

public:
    explicit frmSave(const Reading& reading, QWidget* parent = nullptr);
};
