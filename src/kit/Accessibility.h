#pragma once

class QWidget;

// A control that lies out of sight takes no keyboard focus, nor does any part of it: Tab never
// lands where nobody can see it, so a screen reader never announces it on the way.
void TakeOutOfTabOrder(QWidget* control);

// A picture that only decorates: assistive technology passes over it as blank space instead of
// stopping on an unnamed graphic.
void MarkAsDecoration(QWidget* picture);
