// The grid's cells. Each cell is composed in one image on a copy of the background under it and
// copied to the grid in one piece: the weekday header with its underline, the week labels, day
// cells with their number and Chinese line, the selection's gradient and frame, and the
// information cells of the last row.

#include "controls/CalendarDrawing.h"
#include "controls/CalendarFonts.h"
#include "controls/ChnCalendar.h"
#include "platform/Colors.h"
#include "platform/DrawGrid.h"
#include "platform/TextDraw.h"

#include <QPainter>

using namespace MonthCalendar;

namespace {

constexpr int kSelectionBands = 256;
constexpr int kUnderlineAboveBottom = 4;
constexpr int kTextInset = 2;
constexpr int kInfoTextTop = 8;
// Long weekday names need a caption area wider than this.
constexpr int kLongCaptionWidth = 36;

void VerticalLine(QPainter& canvas, TColor color, int x, int h) {
    canvas.setPen(QPen(ToQColor(color), 1));
    canvas.drawLine(x, 0, x, h - 1);
}

} // namespace

void TChnCalendar::GridDrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    const int w = rect.width();
    const int h = rect.height();
    const qreal ratio = BackBitmap.isNull() ? 1.0 : BackBitmap.devicePixelRatio();
    const QRect under(QPointF((rect.topLeft() + DayGrid->pos()) * ratio).toPoint(),
                      QSizeF(rect.size() * ratio).toSize());
    if (BackBitmap.isNull()) {
        CellBitmap = QImage(under.size(), QImage::Format_RGB32);
        CellBitmap.fill(Qt::white);
    } else {
        CellBitmap = BackBitmap.copy(under);
    }
    CellBitmap.setDevicePixelRatio(ratio);
    {
        QPainter canvas(&CellBitmap);
        canvas.setFont(font());
        canvas.setBrush(Qt::NoBrush);
        try {
            if (row == 0)
                DrawHeaderCell(canvas, col, w, h);
            else if (col == 0)
                DrawWeekNumberCell(canvas, row, w, h);
            else if (col <= 7)
                DrawDayCell(canvas, col, row, w, h);
        } catch (...) {
            // An owner-draw handler failed: the cell shows what was drawn so far, and the paint
            // of the other cells goes on.
        }
    }
    painter.drawImage(rect.topLeft(), CellBitmap);
}

void TChnCalendar::DrawHeaderCell(QPainter& canvas, int col, int w, int h) {
    const QString caption = col == 0 ? (showWeekNum_ ? QStringLiteral("W") : QString())
                                     : CalendarDrawing::WeekDayCaption(col, w - 2 > kLongCaptionWidth);
    const TColor color = col == 0                 ? colorWeekNum_
                         : (col == 1 || col == 7) ? colorTitleWeekEnd_
                                                  : colorTitleWeek_;
    canvas.setPen(ToQColor(color));
    DrawTextInRect(canvas, QRect(0, 0, w - 2, h), Qt::AlignHCenter | Qt::AlignTop, caption);
    canvas.setPen(QPen(ToQColor(colorTitleWeekLine_), 1));
    canvas.drawLine(0, h - kUnderlineAboveBottom, w, h - kUnderlineAboveBottom);
    if (col == 0 && showWeekNum_ && showWeekNumLine_)
        VerticalLine(canvas, colorTitleWeekLine_, w - 1, h);
}

// Rows without a label have neither a number nor a separator segment.
void TChnCalendar::DrawWeekNumberCell(QPainter& canvas, int row, int w, int h) {
    const QString label = QString::fromStdString(model_.WeekNums(row));
    if (!showWeekNum_ || label.isEmpty())
        return;
    canvas.setFont(SongFont9());
    canvas.setPen(ToQColor(colorWeekNum_));
    DrawTextInRect(canvas, QRect(0, 0, w, h), Qt::AlignCenter, label);
    if (showWeekNumLine_)
        VerticalLine(canvas, colorTitleWeekLine_, w - 1, h);
}

void TChnCalendar::DrawDayCell(QPainter& canvas, int col, int row, int w, int h) {
    const bool selected = col == DayGrid->Col() && row == DayGrid->Row();
    const bool focused = selected && DayGrid->hasFocus();
    const bool showSelection = selected && (!hideSelection_ || focused);
    if (showSelection)
        CalendarDrawing::FillGradient(canvas, QRect(0, 0, w, h), kSelectionBands, colorSelectedStart_,
                                      colorSelectedEnd_, 0);
    const int n = GridToCell(col, row);
    const TcnDateInf& cell = model_.Cells(n);
    if (!cell.InUse)
        return;

    if (n >= ConstellationCell) {
        if (cell.DayText.empty())
            return;
        const InfoAlignment info = InfoCellAlignment(n);
        const Qt::Alignment align = info == InfoAlignment::Centre  ? Qt::AlignHCenter
                                    : info == InfoAlignment::Right ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
        canvas.setFont(SongFont9());
        canvas.setPen(ToQColor(n == ConstellationCell ? colorTitleConstellation_ : colorTitleAnimalsYear_));
        DrawTextInRect(canvas, QRect(0, kInfoTextTop, w, h - kInfoTextTop), align | Qt::AlignTop,
                       QString::fromStdString(cell.DayText));
        return;
    }

    const QRect whole(0, 0, w, h);
    const int day = QString::fromStdString(cell.DayText).toInt();

    QString text = QString::fromStdString(cell.DayText);
    bool defaultDraw = true;
    canvas.setFont(fontDate_);
    canvas.setPen(ToQColor(cell.DateColor));
    if (OnDrawDateCell)
        OnDrawDateCell(this, day, canvas, whole, selected, text, defaultDraw);
    if (defaultDraw)
        DrawTextInRect(canvas, QRect(kTextInset, 0, w - 2 * kTextInset, h / 2),
                       Qt::AlignHCenter | Qt::AlignBottom, text);

    text = QString::fromStdString(cell.CnText);
    defaultDraw = true;
    canvas.setFont(fontCnDate_);
    canvas.setPen(ToQColor(cell.CnColor));
    if (OnDrawCnDateCell)
        OnDrawCnDateCell(this, day, canvas, whole, selected, text, defaultDraw);
    if (defaultDraw) {
        DrawTextInRect(canvas, QRect(kTextInset, h / 2, w - 2 * kTextInset, h - h / 2),
                       Qt::AlignHCenter | Qt::AlignTop, text);
        if (showSelection) {
            canvas.setPen(QPen(ToQColor(colorSelectedFrame_), 1));
            canvas.setBrush(Qt::NoBrush);
            canvas.drawRect(0, 0, w - 1, h - 1);
        }
    }
}
