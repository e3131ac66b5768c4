#pragma once

#include <QFileDialog>

#include <functional>
#include <memory>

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

// Shows the dialog that makeDialog makes, modally, and gives the file chosen; empty when it is
// cancelled. Qt writes the dialog's state to its own settings as the dialog is destroyed: while
// their lock is stuck, that write goes to a throw-away folder instead of waiting for it.
QString AskForFile(const std::function<std::unique_ptr<PlainFileDialog>()>& makeDialog);
