/*
 * Checks the chosen file before QFileDialog accepts it. When opening a file that is missing, or
 * saving over one that exists, it shows its own plain-text boxes titled like the dialog. Every
 * other case goes straight to QFileDialog::accept.
 */
#include "ui/common/PlainFileDialog.h"

#include "ui/common/MessageBoxes.h"

#include <QFileInfo>

void PlainFileDialog::accept() {
    const QString path = selectedFiles().value(0);
    // A name starting with "$" is a variable QFileDialog expands itself.
    if (path.isEmpty() || path.startsWith(u'$')) {
        QFileDialog::accept();
        return;
    }
    const QFileInfo file(path);
    // A directory is passed on, so the dialog can enter it instead of returning it as the chosen
    // file.
    if (file.isDir()) {
        QFileDialog::accept();
        return;
    }
    if (acceptMode() == AcceptOpen && fileMode() == ExistingFile && !file.exists()) {
        ShowMessageBox(
            this, QMessageBox::Warning, windowTitle(),
            QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                .arg(file.fileName()),
            QMessageBox::Ok);
        // Returning without accepting keeps the dialog open for another name.
        return;
    }
    if (acceptMode() == AcceptSave && file.exists() && !testOption(DontConfirmOverwrite)) {
        if (!ConfirmedReplacing(file))
            return;
        // Asked already: the dialog must not ask again.
        setOption(DontConfirmOverwrite);
        QFileDialog::accept();
        // The option is cleared again, so a later accept in the same dialog still asks before
        // replacing.
        setOption(DontConfirmOverwrite, false);
        return;
    }
    QFileDialog::accept();
}

bool PlainFileDialog::ConfirmedReplacing(const QFileInfo& file) {
    return ShowMessageBox(this, QMessageBox::Warning, windowTitle(),
                          QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                              .arg(file.fileName()),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}
