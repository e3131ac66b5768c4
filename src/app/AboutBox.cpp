/*
 * Builds the frameless about dialog through the shared program-window setup.
 */
#include "app/AboutBox.h"

#include "ui/common/ProgramWindow.h"

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint) {
    SetUpProgramWindow(this, QStringLiteral("frmAbout"), 7095, 3180);
}
