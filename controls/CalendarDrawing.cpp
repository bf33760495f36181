#include "controls/CalendarDrawing.h"

#include "calendar/MonthModel.h"
#include "platform/Colors.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <array>
#include <cmath>

namespace CalendarDrawing {

namespace {

// The integer nearest to x, halves to the even neighbour.
int Near(double x) {
    return static_cast<int>(std::nearbyint(x));
}
} // namespace

bool FillGradient(QPainter& painter, const QRect& rect, int count, TColor start, TColor end, int direction) {
    if (count < 1)
        return false;
    start = ColorToRGB(start);
    end = ColorToRGB(end);
    const double stepR = double(GetRValue(end) - GetRValue(start)) / count;
    const double stepG = double(GetGValue(end) - GetGValue(start)) / count;
    const double stepB = double(GetBValue(end) - GetBValue(start)) / count;
    const double size = double(direction == 0 ? rect.height() : rect.width()) / count;
    for (int k = 0; k < count; ++k) {
        const QColor band(GetRValue(start) + Near((k + 1) * stepR), GetGValue(start) + Near((k + 1) * stepG),
                          GetBValue(start) + Near((k + 1) * stepB));
        const int from = Near(k * size);
        const int to = Near((k + 1) * size);
        const QRect bandRect = direction == 0
                                   ? QRect(rect.left(), rect.top() + from, rect.width(), to - from)
                                   : QRect(rect.left() + from, rect.top(), to - from, rect.height());
        if (!bandRect.isEmpty())
            painter.fillRect(bandRect, band);
    }
    return true;
}

QString WeekDayCaption(int column, bool longName) {
    if (column < 1 || column > 7)
        return {};
    if (longName) {
        // Column 1 is Sunday, which Qt numbers 7.
        return QLocale().dayName(column == 1 ? 7 : column - 1, QLocale::LongFormat);
    }
    const std::string_view name = MonthCalendar::ShortWeekdayNames[static_cast<std::size_t>(column - 1)];
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::uint8_t ClampByte(int value) {
    return static_cast<std::uint8_t>(value > 255 ? 255 : value < 0 ? 0 : value);
}

TColor PixelToColor(const std::uint8_t* bgr) {
    return bgr[2] + bgr[1] * 256 + bgr[0] * 65536;
}

bool FitPictureRect(int picW, int picH, int boxW, int boxH, bool center, QRect& r) {
    if (picW <= 0 || picH <= 0)
        return false;
    const double ratio = double(picW) / picH;
    int w = 0;
    int h = 0;
    if (picH < picW) {
        h = static_cast<int>(boxW / ratio);
        w = boxW;
        if (h > boxH) {
            h = boxH;
            w = static_cast<int>(boxH * ratio);
        }
    } else {
        w = static_cast<int>(boxH * ratio);
        h = boxH;
        if (w > boxW) {
            w = boxW;
            h = static_cast<int>(boxW / ratio);
        }
    }
    r = QRect(0, 0, w, h);
    if (center)
        r.translate((boxW - w) / 2, (boxH - h) / 2);
    return true;
}

void BlendBitmap(QImage& dest, QImage& source, QPoint origin, int alpha, TColor keyColor) {
    const int a = alpha % 100;
    if (dest.format() != QImage::Format_RGB32)
        dest = dest.convertToFormat(QImage::Format_RGB32);
    if (source.format() != QImage::Format_RGB32)
        source = source.convertToFormat(QImage::Format_RGB32);
    if (source.isNull() || dest.isNull())
        return;
    const auto colorOf = [](QRgb p) { return RGBColor(qRed(p), qGreen(p), qBlue(p)); };
    if (keyColor == -1)
        keyColor = colorOf(source.pixel(0, 0));
    const auto mix = [a](int d, int s) { return ClampByte(((100 - a) * d + a * s) / 100); };
    for (int y = 0; y < source.height(); ++y) {
        const int dy = origin.y() + y;
        if (dy < 0 || dy >= dest.height())
            continue;
        const auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(dest.scanLine(dy));
        for (int x = 0; x < source.width(); ++x) {
            const int dx = origin.x() + x;
            if (dx < 0 || dx >= dest.width() || colorOf(s[x]) == keyColor)
                continue;
            const QRgb dp = d[dx];
            d[dx] =
                qRgb(mix(qRed(dp), qRed(s[x])), mix(qGreen(dp), qGreen(s[x])), mix(qBlue(dp), qBlue(s[x])));
        }
    }
}

} // namespace CalendarDrawing
