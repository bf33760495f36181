// The grid's cells, drawn plainly: the weekday header, the week labels, each day's number and
// Chinese line in the month model's colours, the chosen day marked, and the information cells.

#include "controls/ChnCalendar.h"
#include "platform/Colors.h"
#include "platform/DrawGrid.h"

#include <QPainter>
#include <array>

using namespace MonthCalendar;

namespace {

constexpr std::array<const char*, 7> kWeekdayCaptions{"日", "一", "二", "三", "四", "五", "六"};

QString FromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

void DrawText(QPainter& painter, const QRect& rect, int flags, const QFont& font, TColor color,
              const QString& text) {
    painter.setFont(font);
    painter.setPen(ToQColor(color));
    painter.drawText(rect, flags, painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
}

} // namespace

void TChnCalendar::GridDrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    if (row == 0) {
        if (col >= 1 && col <= 7) {
            const bool weekend = col == 1 || col == 7;
            DrawText(painter, rect, Qt::AlignCenter, fontCnDate_,
                     weekend ? colorTitleWeekEnd_ : colorTitleWeek_,
                     QString::fromUtf8(kWeekdayCaptions[col - 1]));
        }
        painter.setPen(ToQColor(colorTitleWeekLine_));
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        return;
    }
    if (col == 0) {
        if (showWeekNum_)
            DrawText(painter, rect, Qt::AlignCenter, fontCnDate_, colorWeekNum_,
                     FromUtf8(model_.WeekNums(row)));
        return;
    }
    const int n = GridToCell(col, row);
    const TcnDateInf& cell = model_.Cells(n);
    if (n == 0 || !cell.InUse)
        return;
    if (n >= ConstellationCell) {
        const int align = n == ConstellationCell ? Qt::AlignHCenter
                          : n == YearGanZhiCell  ? Qt::AlignRight
                                                 : Qt::AlignLeft;
        const TColor color = n == ConstellationCell ? colorTitleConstellation_ : colorTitleAnimalsYear_;
        DrawText(painter, rect, align | Qt::AlignVCenter, fontCnDate_, color, FromUtf8(cell.DayText));
        return;
    }
    if (n == model_.ChosenCell() && !(hideSelection_ && !DayGrid->hasFocus())) {
        painter.fillRect(rect.adjusted(1, 1, -1, -1), ToQColor(colorSelectedEnd_));
        painter.setPen(ToQColor(colorSelectedFrame_));
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
    }
    const QRect top(rect.left(), rect.top() + 1, rect.width(), rect.height() / 2);
    const QRect bottom(rect.left(), rect.top() + rect.height() / 2, rect.width(),
                       rect.height() - rect.height() / 2 - 1);
    DrawText(painter, top, Qt::AlignCenter, fontDate_, cell.DateColor, FromUtf8(cell.DayText));
    DrawText(painter, bottom, Qt::AlignCenter, fontCnDate_, cell.CnColor, FromUtf8(cell.CnText));
}
