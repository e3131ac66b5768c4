#pragma once

#include <QRect>
#include <QSize>
#include <QtMath>

// Window layouts are kept in twips, 15 to a logical pixel; Qt's high-DPI scaling does the rest.
constexpr int Twips(int twips) {
    return qRound(twips / 15.0);
}

constexpr QSize TwipsSize(int width, int height) {
    return {Twips(width), Twips(height)};
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}
