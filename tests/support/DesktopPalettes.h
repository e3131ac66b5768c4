#pragma once

#include <QPalette>

// The desktop palettes the program must read well under, as a desktop would hand them to Qt.

// Qt's own light palette, the one the program is drawn in when the desktop sets none.
QPalette LightPalette();

// A dark desktop: dark grey windows, near-black boxes, near-white text.
QPalette DarkPalette();

// A high-contrast desktop: white text on black, links and selections in yellow.
QPalette HighContrastPalette();
