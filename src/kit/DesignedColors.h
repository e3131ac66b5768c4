#pragma once

#include "kit/OleColor.h"

// The program's look: the colours its windows and its report were designed in, named for what
// they colour. Text is painted in its designed colour wherever that reads well on what lies
// under it, and otherwise in the counterpart of the same hue that does (ReadableColor.h).
namespace DesignedColor {

namespace Hue {
inline constexpr OleColor DarkOlive = 0x00004040;
inline constexpr OleColor DarkGrey = 0x00404040;
inline constexpr OleColor Navy = 0x00800000;
inline constexpr OleColor Blue = 0x00FF0000;
inline constexpr OleColor MediumBlue = 0x00C00000;
inline constexpr OleColor Yellow = 0x0000FFFF;
inline constexpr OleColor White = 0x00FFFFFF;
inline constexpr OleColor Black = 0x00000000;
inline constexpr OleColor Teal = 0x00808000;
} // namespace Hue

// The vendor's tagline and the links to its home page, on their own white strip.
inline constexpr OleColor VendorLink = Hue::DarkOlive;
inline constexpr OleColor VendorLinkBackground = Hue::White;
// The offers to brand the program, and the About box's links.
inline constexpr OleColor BrandingLink = Hue::Blue;
// The captions over the entry window's date lists.
inline constexpr OleColor DateCaption = Hue::DarkGrey;
// The entry window's date lists: bold black on white whatever the desktop's colours are.
inline constexpr OleColor DateListBackground = Hue::White;
inline constexpr OleColor DateListText = Hue::Black;
// The sign's name under its picture.
inline constexpr OleColor SignName = Hue::Navy;
// The support window: white, with panels of white text on navy.
inline constexpr OleColor SupportBackground = Hue::White;
inline constexpr OleColor SupportVisitLink = Hue::MediumBlue;
inline constexpr OleColor PanelBackground = Hue::Navy;
inline constexpr OleColor PanelText = Hue::White;
inline constexpr OleColor CatalogueLink = Hue::Yellow;
// The report: teal headings and black values, on white paper when printed.
inline constexpr OleColor ReportHeading = Hue::Teal;
inline constexpr OleColor ReportValue = Hue::Black;
inline constexpr OleColor Paper = Hue::White;

// System colour references: these follow the desktop.
inline constexpr OleColor SystemButtonText = ButtonTextColor;
inline constexpr OleColor SystemWindow = 0x80000005;
inline constexpr OleColor SystemHyperlink = 0x8000001A;

} // namespace DesignedColor
