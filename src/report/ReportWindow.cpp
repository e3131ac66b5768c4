/*
 * Builds the report dialog as a program window named "frmSave", 7725 by 7635 twips.
 */
#include "report/ReportWindow.h"

#include "ui/common/ProgramWindow.h"

frmSave::frmSave(const Reading&, QWidget* parent)
    : QDialog(parent) {
    SetUpProgramWindow(this, QStringLiteral("frmSave"), 7725, 7635);
}
