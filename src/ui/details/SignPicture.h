#pragma once

#include <QPixmap>

// The sign pictures are 200 x 200 logical pixels.
inline constexpr int SignPictureSize = 200;

// Picture n (1 = Aries ... 12 = Pisces), drawn from its vector source for the given device
// pixel ratio so that it stays sharp on high-density screens. A null pixmap outside 1..12.
QPixmap SignPicture(int number, qreal devicePixelRatio);
