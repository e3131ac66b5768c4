#pragma once

#include <QFileDialog>

class QChildEvent;

// A file dialog whose own message boxes (replace this file? not found? delete it?) show the
// file name as plain text: the name is the user's and must never be taken for markup, which
// Qt's boxes would otherwise do. Everything else is QFileDialog's.
class PlainFileDialog : public QFileDialog {
    Q_OBJECT

public:
    using QFileDialog::QFileDialog;

protected:
    void childEvent(QChildEvent* event) override;
};
