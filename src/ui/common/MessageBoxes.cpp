/*
 * Wraps QMessageBox for the whole program. One builder shows a modal box with plain text and an
 * optional default button. Three helpers fix the title, icon and buttons for information, errors
 * and yes-or-no questions.
 */
#include "ui/common/MessageBoxes.h"

QString ApplicationTitle() {
    return QStringLiteral("Solvane");
}

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                           const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // With NoButton, QMessageBox picks the default itself.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

void ShowInformation(QWidget* parent, const QString& text) {
    ShowMessageBox(parent, QMessageBox::Information, ApplicationTitle(), text, QMessageBox::Ok);
}

void ShowError(QWidget* parent, const QString& text) {
    ShowMessageBox(parent, QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok);
}

bool AskYesNo(QWidget* parent, const QString& text) {
    // Any result other than Yes gives false.
    return ShowMessageBox(parent, QMessageBox::Information, ApplicationTitle(), text,
                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
