#include "kit/PlainFileDialog.h"

#include "core/SettingsLock.h"

#include <QChildEvent>
#include <QMessageBox>

void PlainFileDialog::childEvent(QChildEvent* event) {
    // A box is polished as it is about to be laid out and shown, before its text is read.
    if (event->polished()) {
        if (auto* box = qobject_cast<QMessageBox*>(event->child()))
            box->setTextFormat(Qt::PlainText);
    }
    QFileDialog::childEvent(event);
}

QString AskForFile(const std::function<std::unique_ptr<PlainFileDialog>()>& makeDialog) {
    // Outlives the dialog, which writes Qt's settings as it is destroyed.
    QtSettingsDiversion settings;
    const std::unique_ptr<PlainFileDialog> dialog = makeDialog();
    const bool chosen = dialog->exec() == QDialog::Accepted;
    settings.DivertIfLocked();
    return chosen ? dialog->selectedFiles().value(0) : QString();
}
