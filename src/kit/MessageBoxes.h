#pragma once

#include <QString>

class QWidget;

// "Solvane": the title of every message box that has none of its own.
QString ApplicationTitle();

// Modal message boxes with an OK button.
void ShowInformation(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text);

// An information box with Yes and No; true when the answer is Yes.
bool AskYesNo(QWidget* parent, const QString& text);
