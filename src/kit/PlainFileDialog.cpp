#include "kit/PlainFileDialog.h"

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
