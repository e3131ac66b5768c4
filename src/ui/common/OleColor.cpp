/*
 * Turns an OleColor into a QColor. Values with the top bit set are system colour references,
 * looked up in the application palette by their low byte. All others are 0x00BBGGRR, with red in
 * the lowest byte.
 */
#include "ui/common/OleColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QPalette::ColorRole RoleOfSystemColor(quint32 index) {
    switch (index) {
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
    default:
        return QPalette::WindowText;
    }
}

} // namespace

QColor ToQColor(OleColor value) {
    // Example: 0x80000005 takes index 5, the palette's Base colour; 0x00800000 gives red 0, green
    // 0, blue 128.
    if (value & 0x80000000u)
        return QGuiApplication::palette().color(RoleOfSystemColor(value & 0xFFu));
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}
