#pragma once
// The drawing arithmetic of the month calendar, free of any widget: the selection gradient, the
// weekday captions, the picture placement and the blend of the picture over the background.

#include "calendar/Color.h"

#include <QRect>
#include <QString>
#include <cstdint>

class QImage;
class QPainter;

namespace CalendarDrawing {

// Fills `rect` with `count` bands from `start` to `end`: direction 0 stacks horizontal bands from
// top to bottom, direction 1 puts vertical bands side by side from left to right. The first band
// is already one step from the start colour and the last is exactly the end colour; in a
// rectangle thinner than `count` pixels several bands share a pixel and the last drawn wins.
// False, and nothing drawn, when count < 1.
bool FillGradient(QPainter& painter, const QRect& rect, int count, TColor start, TColor end, int direction);

// The header caption of grid column 1 (Sunday) to 7 (Saturday): the locale's long day name when
// `longName`, else one character; empty for any other column.
QString WeekDayCaption(int column, bool longName);

// 255 above 255, 0 below 0.
std::uint8_t ClampByte(int value);

// The colour of a 24-bit pixel whose bytes lie in memory in the order blue, green, red, as a
// 24-bit scan line holds them.
TColor PixelToColor(const std::uint8_t* bgr);

// The largest rectangle with the picture's aspect ratio that fits the box, at the origin or
// centred in it. False, and `r` untouched, for a picture without width or height.
bool FitPictureRect(int picW, int picH, int boxW, int boxH, bool center, QRect& r);

// Blends `source` onto `dest` (both converted to 32-bit RGB, the painter's fast format) with the
// source's top-left
// corner at `origin`: each channel becomes ((100 - a) * dest + a * source) / 100 with
// a = alpha mod 100, except where the source pixel has the key colour, which is left out. A key
// of -1 stands for the colour of the source's pixel (0, 0).
void BlendBitmap(QImage& dest, QImage& source, QPoint origin, int alpha, TColor keyColor);

} // namespace CalendarDrawing
