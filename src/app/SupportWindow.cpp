/*
 * Sets up the support window through SetUpProgramWindow and ends the application once that window
 * closes, however it is closed.
 */
#include "app/SupportWindow.h"

#include "app/Application.h"
#include "ui/common/ProgramWindow.h"

#include <QCloseEvent>

frmNagScreen2::frmNagScreen2(QWidget* parent)
    : QWidget(parent) {
    SetUpProgramWindow(this, QStringLiteral("frmNagScreen2"), 11115, 4725);
}

void frmNagScreen2::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    EndApplication();
}
