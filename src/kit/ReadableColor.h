#pragma once

#include <QColor>

// Text must stand out from what it is painted on by at least this contrast ratio.
inline constexpr double MinimumContrast = 4.5;

// The contrast ratio of two colours as WCAG 2 defines it: 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// The designed colour where it reaches the minimum contrast on the background; otherwise its
// counterpart of the same hue for the other kind of background: its lightness mirrored (black
// becomes white, navy a light blue), and lightened or darkened further only where that is still
// short of the minimum.
QColor ReadableOn(const QColor& designed, const QColor& background);
