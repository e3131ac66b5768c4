#include "ui/entry/EntryWindow.h"

#include "ui/common/ProgramWindow.h"

#include <QCloseEvent>

frmMain::frmMain(Reading& reading, QWidget* parent)
    : QWidget(parent)
    , m_reading(reading) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpProgramWindow(this, QStringLiteral("frmMain"), 4980, 3915);
}

void frmMain::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit unloaded(m_proceedPressed);
}
