// Navigation of the month calendar: the today link, the month up-down with carry into the
// neighbouring years, the year up-down, the month menu and the year menu that reaches back to
// the year 10. Every way ends in a write of DateTime, which rebuilds the month.

#include "controls/ChnCalendar.h"
#include "platform/PopupMenu.h"
#include "platform/UpDown.h"

#include <QAction>
#include <QCursor>
#include <QDate>
#include <QLocale>
#include <QMenu>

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
    TDateTime date = 0.0;
    while (!Dates::TryEncodeDate(y, m, d, date) && d > 1)
        --d;
    SetDateTime(date);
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
