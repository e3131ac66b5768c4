#pragma once

#include "kit/OleColor.h"

class QWidget;

// Every text colour is chosen against the colour it is painted on (ReadableColor.h), and chosen
// again whenever the widget's palette changes, as it does when the desktop switches between light
// and dark while a window is open. Set a widget's background before its text colour.

// The text of a label, frame caption or check box, on whatever lies under it: its own background
// if it fills one, else that of the nearest ancestor that does.
void SetTextColor(QWidget* widget, OleColor designed);

// Makes the widget fill its whole area; a system colour reference keeps following the desktop.
void SetBackgroundColor(QWidget* widget, OleColor color);

// A panel of its own: a designed background and text chosen against it.
void SetColors(QWidget* widget, OleColor background, OleColor text);

// A drop-down list or text box paints its own surfaces: its text is chosen against each of them.
void SetListTextColor(QWidget* list, OleColor designed);

// A drop-down list or text box with designed surfaces (an RGB colour) and text chosen against
// them.
void SetListColors(QWidget* list, OleColor background, OleColor text);
