#include "kit/ReadableColor.h"

#include <algorithm>
#include <cmath>

namespace {

double LinearChannel(int value) {
    const double channel = value / 255.0;
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Colours are painted with eight bits a channel, so luminance is measured on those.
double RelativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * LinearChannel(rgb.red()) + 0.7152 * LinearChannel(rgb.green()) +
           0.0722 * LinearChannel(rgb.blue());
}

QColor WithLightness(const QColor& color, float lightness) {
    return QColor(QColor::fromHslF(color.hslHueF(), color.hslSaturationF(), lightness).rgb());
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double firstLuminance = RelativeLuminance(first);
    const double secondLuminance = RelativeLuminance(second);
    const auto [darker, lighter] = std::minmax(firstLuminance, secondLuminance);
    return (lighter + 0.05) / (darker + 0.05);
}

QColor ReadableOn(const QColor& designed, const QColor& background) {
    if (ContrastRatio(designed, background) >= MinimumContrast)
        return designed;
    // Text designed dark for a light background reads as its light mirror on a dark one, as a
    // desktop's own dark scheme turns black text white.
    const bool lighten =
        ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background);
    const float lightness = designed.lightnessF();
    const float mirrored =
        lighten ? std::max(lightness, 1.0f - lightness) : std::min(lightness, 1.0f - lightness);
    const QColor counterpart = WithLightness(designed, mirrored);
    if (ContrastRatio(counterpart, background) >= MinimumContrast)
        return counterpart;
    // Whichever of white and black stands out more always reaches the minimum, so the search
    // between the mirrored lightness and that end always ends on a readable colour.
    float unreadable = mirrored;
    float readable = lighten ? 1.0f : 0.0f;
    for (int step = 0; step < 16; ++step) {
        const float middle = (unreadable + readable) / 2;
        if (ContrastRatio(WithLightness(designed, middle), background) >= MinimumContrast)
            readable = middle;
        else
            unreadable = middle;
    }
    return WithLightness(designed, readable);
}
