#include "ui/details/SignDetailsWindow.h"

#include "ui/common/ProgramWindow.h"

#include <QCloseEvent>

frmSignDetails::frmSignDetails(const Reading&, QWidget* parent)
    : QMainWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpProgramWindow(this, QStringLiteral("frmSignDetails"), 10110, 7425);
}

void frmSignDetails::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    emit unloaded(m_backPressed);
}
