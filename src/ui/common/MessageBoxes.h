#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// "Solvane": the title of every message box that has none of its own.
QString ApplicationTitle();

// Every message box of the program. Its text is always plain: boxes quote names and paths,
// which must never be taken for markup.
QMessageBox::StandardButton
ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
               QMessageBox::StandardButtons buttons,
               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Modal message boxes with an OK button, titled "Solvane".
void ShowInformation(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text);

// An information box with Yes and No, titled "Solvane"; true when the answer is Yes.
bool AskYesNo(QWidget* parent, const QString& text);
