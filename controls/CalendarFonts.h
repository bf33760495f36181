#pragma once
// The calendar's fonts are given in points at the 96 dots per inch it is laid out for.

#include "platform/Fonts.h"

// A point size as the character height MakeFont takes.
constexpr int PointsToPixels(int points) {
    return -(points * 96 + 36) / 72;
}

// "宋体" at 9 points: the week numbers, the information cells and the title's small texts.
inline QFont SongFont9() {
    return MakeFont(QStringLiteral("宋体"), PointsToPixels(9));
}
