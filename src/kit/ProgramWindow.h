#pragma once

#include <QIcon>
#include <QString>

class QWidget;

// "Solvane v" followed by the program's version: the caption of every window.
QString ProgramCaption();

// The program icon, at any size asked for, as its vector source draws it.
QIcon ProgramIcon();

// What every window shares: object name, caption, icon, a fixed client area given in twips,
// and a place in the centre of the screen.
void SetUpProgramWindow(QWidget* window, const QString& objectName, int clientWidthTwips,
                        int clientHeightTwips);

// Moves a window so that it sits in the middle of the screen it is on.
void CentreOnScreen(QWidget* window);
