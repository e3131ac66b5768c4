#pragma once

#include "ui/colors/OleColor.h"

// The program's look: the colours its windows and its report were designed in. Text is painted
// in its designed colour wherever that reads well on what lies under it, and otherwise in the
// counterpart of the same hue that does (ReadableColor.h).
namespace DesignedColor {

inline constexpr OleColor DarkOlive = 0x00004040;  // the vendor's taglines and visit links
inline constexpr OleColor DarkGrey = 0x00404040;   // the entry window's date captions
inline constexpr OleColor Navy = 0x00800000;       // the sign's name; the support window's panels
inline constexpr OleColor Blue = 0x00FF0000;       // branding and vendor links
inline constexpr OleColor MediumBlue = 0x00C00000; // the support window's visit link
inline constexpr OleColor Yellow = 0x0000FFFF;     // the catalogue link on navy
inline constexpr OleColor White = 0x00FFFFFF;      // label and panel backgrounds, text on navy
inline constexpr OleColor Black = 0x00000000;      // the date lists' text and the report's values
inline constexpr OleColor Teal = 0x00808000;       // the report's headings
// The paper the report is printed on.
inline constexpr OleColor Paper = White;

// System colour references: these follow the desktop.
inline constexpr OleColor SystemButtonText = ButtonTextColor;
inline constexpr OleColor SystemWindow = 0x80000005;
inline constexpr OleColor SystemHyperlink = 0x8000001A;

} // namespace DesignedColor
