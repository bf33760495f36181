// Navigation of the month calendar: the today link, the month up-down with carry into the
// neighbouring years, the year up-down, the month menu and the year menu that reaches back to
// the year 10. Every way ends in a write of DateTime, which rebuilds the month.

#include "controls/ChnCalendar.h"
#include "platform/DrawGrid.h"
#include "platform/PopupMenu.h"
#include "platform/UpDown.h"

#include <QAction>
#include <QCursor>
#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QWheelEvent>

using namespace MonthCalendar;

namespace {

// The year menu: century groups of ten years each under "历史日期" (group g offers g, g + 10,
// ..., g + 90), then the decades 1900 to 2090 with all their years.
constexpr int kFirstHistoryGroup = 10;
constexpr int kHistoryGroupsEnd = 1890;
constexpr int kFirstDecade = 1900;
constexpr int kLastDecade = 2090;

QString Number(int n) {
    return QString::number(n);
}

// The date y-m-d, the day cut back to the end of a shorter month.
TDateTime CutToMonth(int y, int m, int d) {
    TDateTime date = 0.0;
    while (!Dates::TryEncodeDate(y, m, d, date) && d > 1)
        --d;
    return date;
}

} // namespace

// The menus are filled once per calendar, however often it is shown.
void TChnCalendar::BuildMenus() {
    if (!MonthMenu->isEmpty())
        return;
    const auto today = [this](QAction*) { TodayClick(); };
    const auto monthItem = [this](QAction* item) { MonthItemClick(item); };
    const auto yearItem = [this](QAction* item) { YearItemClick(item); };

    SetDefaultMenuItem(MonthMenu, AddMenuItem(MonthMenu, QStringLiteral("今日"),
                                              QStringLiteral("MenuMonth_ToDay"), 0, today));
    AddMenuSeparator(MonthMenu, QStringLiteral("MenuMonth_ToDay_"));
    TDateTime captionDate = Dates::EncodeDate(2004, 1, 1);
    for (int i = 1; i <= 12; ++i) {
        int y = 0;
        int m = 0;
        int d = 0;
        Dates::DecodeDate(captionDate, y, m, d);
        AddMenuItem(MonthMenu, QLocale().toString(QDate(y, m, d), QStringLiteral("MMMM")),
                    QStringLiteral("MenuMonth_%1").arg(i - 1), i, monthItem);
        captionDate = Dates::IncMonth(captionDate);
    }

    SetDefaultMenuItem(
        YearMenu, AddMenuItem(YearMenu, QStringLiteral("今日"), QStringLiteral("MenuYear_ToDay"), 0, today));
    AddMenuSeparator(YearMenu, QStringLiteral("MenuYear_ToDay_1"));
    QMenu* history = AddSubmenu(YearMenu, QStringLiteral("历史日期"), QStringLiteral("MenuYear_History"));
    for (int g = kFirstHistoryGroup; g < kHistoryGroupsEnd; g += 100) {
        QMenu* group = AddSubmenu(history, Number(g - 10), QStringLiteral("MenuYear_History_%1").arg(g));
        for (int y = g; y <= g + 90; y += 10)
            AddMenuItem(group, Number(y), QStringLiteral("MenuYear_History_%1").arg(y), y, yearItem);
    }
    AddMenuSeparator(YearMenu, QStringLiteral("MenuYear_ToDay_2"));
    for (int g = kFirstDecade; g <= kLastDecade; g += 10) {
        QMenu* decade = AddSubmenu(YearMenu, Number(g), QStringLiteral("MenuYear_%1").arg(g));
        for (int y = g; y <= g + 9; ++y)
            AddMenuItem(decade, Number(y), QStringLiteral("MenuYear_%1").arg(y), y, yearItem);
    }

    ResetGridLayout();
}

void TChnCalendar::TodayClick() {
    SetDateTime(Dates::Now());
}

void TChnCalendar::PopUpAtPointer(QMenu* menu) {
    menu->popup(QCursor::pos());
}

void TChnCalendar::MonthItemClick(QAction* item) {
    MonthUpDown->SetPosition(MenuItemTag(item));
    MonthUpDownClick();
}

void TChnCalendar::YearItemClick(QAction* item) {
    YearUpDown->SetPosition(MenuItemTag(item));
    YearUpDownClick();
}

// Positions 0 and 13 of the month up-down carry into the previous and the next year; the day is
// cut back to the end of a shorter month.
void TChnCalendar::MonthUpDownClick() {
    int y = 0;
    int m = 0;
    int d = 0;
    Dates::DecodeDate(DateTime(), y, m, d);
    if (MonthUpDown->Position() == 13) {
        ++y;
        YearUpDown->SetPosition(y);
        MonthUpDown->SetPosition(1);
    } else if (MonthUpDown->Position() == 0) {
        --y;
        YearUpDown->SetPosition(y);
        MonthUpDown->SetPosition(12);
    }
    m = MonthUpDown->Position();
    if (y < MinYear || y > MaxYear) {
        // A step past December 2100 or before January of the year 1 changes nothing, and the
        // up-downs show the shown month again.
        ApplyModelState();
        return;
    }
    SetDateTime(CutToMonth(y, m, d));
}

void TChnCalendar::YearUpDownClick() {
    int y = 0;
    int m = 0;
    int d = 0;
    Dates::DecodeDate(DateTime(), y, m, d);
    y = YearUpDown->Position();
    TDateTime date = 0.0;
    while (!Dates::TryEncodeDate(y, m, d, date)) {
        if (--d <= 0) {
            date = Dates::Now();
            break;
        }
    }
    SetDateTime(date);
}

void TChnCalendar::StepMonths(int months) {
    int y = 0;
    int m = 0;
    int d = 0;
    Dates::DecodeDate(DateTime(), y, m, d);
    const int index = y * 12 + (m - 1) + months;
    y = index / 12;
    m = index % 12 + 1;
    if (index < 0 || y < MinYear || y > MaxYear)
        return;
    SetDateTime(CutToMonth(y, m, d));
}

void TChnCalendar::GoToMonthEdge(bool last) {
    int y = 0;
    int m = 0;
    int d = 0;
    Dates::DecodeDate(DateTime(), y, m, d);
    SetDateTime(CutToMonth(y, m, last ? 31 : 1));
}

// PageUp/PageDown a month back or on (a year with Shift or Ctrl), Home/End the month's first and
// last day, Enter or Space the chosen day as a click takes it.
bool TChnCalendar::GridKey(const QKeyEvent& key) {
    const int step = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier) ? 12 : 1;
    switch (key.key()) {
    case Qt::Key_PageUp:
        StepMonths(-step);
        return true;
    case Qt::Key_PageDown:
        StepMonths(step);
        return true;
    case Qt::Key_Home:
        GoToMonthEdge(false);
        return true;
    case Qt::Key_End:
        GoToMonthEdge(true);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (OnDateSelect)
            OnDateSelect(this);
        return true;
    default:
        return false;
    }
}

bool TChnCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DayGrid && event->type() == QEvent::KeyPress)
        return GridKey(*static_cast<QKeyEvent*>(event));
    if (watched == DayGrid && event->type() == QEvent::Wheel) {
        // One month a notch: turned away from the user, on; towards, back.
        wheelDelta_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int notches = wheelDelta_ / 120;
        wheelDelta_ -= notches * 120;
        if (notches != 0)
            StepMonths(-notches);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
