#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The loaded window of the program with this object name, or nullptr.
QWidget* ProgramWindow(const QString& objectName);

// Object names of the program's visible windows, sorted.
QStringList VisibleProgramWindows();

// Deletes every window a test left loaded, with the deferred deletes of closed ones. Windows
// are deleted rather than closed: closing the support window would end the program.
void DeleteProgramWindows();
