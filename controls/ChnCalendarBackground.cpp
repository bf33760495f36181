// The calendar's background, rendered once per change into a control-sized image: white paper,
// the frame, the year and month as very large light numbers behind the grid, and the picture
// blended over everything with a colour key. The calendar's paint copies it, and every grid
// cell copies its part of it before drawing, so the grid looks transparent.

#include "controls/CalendarDrawing.h"
#include "controls/CalendarFonts.h"
#include "controls/ChnCalendar.h"
#include "platform/Colors.h"
#include "platform/DrawGrid.h"
#include "platform/TextDraw.h"
#include "platform/VisualStyles.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

constexpr int kYearPoints = 48;
constexpr int kMonthPoints = 90;
constexpr int kYearShiftDown = 6;

// The big numbers keep the style of the calendar's font in the face "Arial Black".
QFont BigNumberFont(const QFont& controlFont, int points) {
    QFont font = MakeFont(QStringLiteral("Arial Black"), PointsToPixels(points));
    font.setBold(controlFont.bold());
    font.setItalic(controlFont.italic());
    font.setUnderline(controlFont.underline());
    return font;
}

// An image of the widget's size at its device pixel ratio, so the calendar stays sharp on a
// high-density screen while all drawing keeps to logical pixels.
void SizeImage(QImage& image, const QWidget* widget) {
    const qreal ratio = widget->devicePixelRatioF();
    const QSize pixels = widget->size() * ratio;
    if (image.size() != pixels || image.format() != QImage::Format_RGB32)
        image = QImage(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
}

// The number on an opaque white box the height of its line, as text drawn with a solid brush.
void DrawBigNumber(QPainter& painter, const QRect& rect, const QString& text) {
    painter.save();
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    DrawTextInRect(painter, rect, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace

void TChnCalendar::RenderBackground() {
    SizeImage(BackBitmap, this);
    {
        QPainter painter(&BackBitmap);
        painter.setFont(font());
        painter.fillRect(rect(), Qt::white);
        if (showFrame_) {
            if (VisualStylesActive()) {
                QStyleOptionFrame frame;
                frame.initFrom(this);
                frame.rect = rect();
                frame.lineWidth = 1;
                style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);
            } else {
                painter.setPen(ToQColor(colorShowFrame_));
                painter.setBrush(Qt::white);
                painter.drawRect(rect().adjusted(0, 0, -1, -1));
            }
        }
        if (showBackYearMonth_) {
            int y = 0;
            int m = 0;
            int d = 0;
            Dates::DecodeDate(DateTime(), y, m, d);
            const QRect grid = DayGrid->geometry();
            const int bottom = grid.top() + grid.height(); // the grid's bottom edge, exclusive
            painter.setFont(BigNumberFont(font(), kYearPoints));
            painter.setPen(ToQColor(colorBackYear_));
            DrawBigNumber(
                painter,
                QRect(grid.left(), grid.top() + kYearShiftDown, grid.width(), bottom / 2 - grid.top()),
                QString::number(y));
            painter.setFont(BigNumberFont(font(), kMonthPoints));
            painter.setPen(ToQColor(colorBackMonth_));
            DrawBigNumber(painter, QRect(grid.left(), bottom / 2, grid.width(), bottom - bottom / 2),
                          QString::number(m));
        }
    }
    if (backGround_.isNull() || backGround_.width() == 0 || backGround_.height() == 0) {
        PictureBitmap = QImage();
        return;
    }
    PlacePicture();
    CalendarDrawing::BlendBitmap(BackBitmap, PictureBitmap, QPoint(0, 0), alphaBlend_, -1);
}

// The picture on white paper of the calendar's size: at its own size at the top-left corner or
// centred (a larger picture is cropped), or scaled to fit from the corner or centred. Scaling
// keeps hard pixels, so the colour key finds no blended fringe.
void TChnCalendar::PlacePicture() {
    SizeImage(PictureBitmap, this);
    PictureBitmap.fill(Qt::white);
    QPainter painter(&PictureBitmap);
    const int boxW = width();
    const int boxH = height();
    const int picW = backGround_.width();
    const int picH = backGround_.height();
    if (stretch_) {
        QRect target;
        if (CalendarDrawing::FitPictureRect(picW, picH, boxW, boxH, center_, target))
            painter.drawImage(target, backGround_);
    } else if (center_) {
        painter.drawImage(QPoint((boxW - picW) / 2, (boxH - picH) / 2), backGround_);
    } else {
        painter.drawImage(QPoint(0, 0), backGround_);
    }
}

void TChnCalendar::paintEvent(QPaintEvent*) {
    if (BackBitmap.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), BackBitmap);
}
