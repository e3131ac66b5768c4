/*
 * Turns layout colour values into Qt colours: a system colour reference becomes a role of the
 * application palette, and any other value is split into its red, green and blue bytes.
 */
#include "kit/OleColor.h"

#include <QGuiApplication>

QPalette::ColorRole SystemColorRole(OleColor value) {
    // Only the low byte counts: 0x80000012 gives 18, which is button text; an index not listed
    // falls back to window text.
    switch (value & 0xFFu) {
    case 5: // window background
        return QPalette::Base;
    case 8: // window text
        return QPalette::Text;
    case 13: // highlight
        return QPalette::Highlight;
    case 14: // highlighted text
        return QPalette::HighlightedText;
    case 15: // button face
        return QPalette::Button;
    case 18: // button text
        return QPalette::ButtonText;
    case 26: // hyperlink
        return QPalette::Link;
    default:
        return QPalette::WindowText;
    }
}

QColor ToQColor(OleColor value) {
    if (IsSystemColor(value))
        return QGuiApplication::palette().color(SystemColorRole(value));
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}
