#pragma once

#include <QStringList>

class QWidget;

// Every text too big for its control, and every sibling control that covers a text, within the
// part of their parent the user can see; empty when the window's layout holds.
QStringList LayoutFaults(QWidget* window);
