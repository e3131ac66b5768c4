/*
 * Every message box goes through Show, which makes a modal box titled with the program's name,
 * shows its text as plain text and gives back the button pressed; the public functions only choose
 * the icon and buttons.
 */
#include "kit/MessageBoxes.h"

#include <QMessageBox>

QString ApplicationTitle() {
    return QStringLiteral("Solvane");
}

namespace {

QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                 QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, ApplicationTitle(), text, buttons, parent);
    // Boxes quote names and paths, which must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void ShowInformation(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

void ShowError(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

bool AskYesNo(QWidget* parent, const QString& text) {
    // Any answer but Yes gives false.
    return Show(parent, QMessageBox::Information, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}
