#pragma once

#include <QFileDialog>

// A file dialog that asks its own questions about the chosen file (replace it? it does not
// exist) in plain-text boxes: the file name is the user's and must never be taken for markup,
// which Qt's own boxes would do. Everything else is QFileDialog's.
class PlainFileDialog : public QFileDialog {
    Q_OBJECT

public:
    using QFileDialog::QFileDialog;

public slots:
    void accept() override;

private:
    bool ConfirmedReplacing(const QFileInfo& file);
};
