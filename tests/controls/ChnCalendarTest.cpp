// The month calendar driven as a user drives it: real mouse and key events on its grid, the
// up-downs and the menus, offscreen.

#include "controls/ChnCalendar.h"

#include "platform/DrawGrid.h"
#include "platform/Label.h"
#include "platform/UpDown.h"

#include <QAction>
#include <QCursor>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct Ymd {
    int y, m, d;
    bool operator==(const Ymd&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Ymd& date) {
    return os << date.y << '-' << date.m << '-' << date.d;
}

class ChnCalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        calendar_ = std::make_unique<TChnCalendar>();
        calendar_->show(); // the first showing sets today, the menus and the title
        grid_ = calendar_->findChild<TDrawGrid*>(QStringLiteral("DayGrid"));
        monthUpDown_ = calendar_->findChild<TUpDown*>(QStringLiteral("MonthUpDown"));
        yearUpDown_ = calendar_->findChild<TUpDown*>(QStringLiteral("YearUpDown"));
        calendar_->OnDateSelect = [this](TChnCalendar*) { ++dateSelects_; };
        calendar_->OnDateClick = [this](TChnCalendar*) { ++dateClicks_; };
        ASSERT_TRUE(grid_ && monthUpDown_ && yearUpDown_);
    }

    // A date and a time of day; before 30 December 1899 the time counts away from day 0.
    void Show(int y, int m, int d, double timeOfDay = 0.0) {
        const TDateTime date = Dates::EncodeDate(y, m, d);
        calendar_->SetDateTime(date < 0 ? date - timeOfDay : date + timeOfDay);
    }

    Ymd Shown() const {
        Ymd date{};
        Dates::DecodeDate(calendar_->DateTime(), date.y, date.m, date.d);
        return date;
    }

    // A click as a user makes it: the pointer moves over the cell, presses and releases.
    void ClickCell(int col, int row) {
        const QPoint center = grid_->CellRect(col, row).center();
        QCursor::setPos(grid_->mapToGlobal(center));
        QTest::mouseClick(grid_, Qt::LeftButton, {}, center);
    }

    void MouseLeavesCalendar() {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(calendar_.get(), &leave);
        QCursor::setPos(calendar_->mapToGlobal(QPoint(-50, -50)));
    }

    void Key(Qt::Key key) { QTest::keyClick(grid_, key); }

    // Year items share their names with the group items of the same number; the item is the one
    // without a submenu.
    void TriggerYearItem(const char* name) const {
        for (auto* item : calendar_->findChildren<QAction*>(QString::fromLatin1(name)))
            if (!item->menu())
                item->trigger();
    }

    QAction* Item(const char* name) const {
        auto* item = calendar_->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(item, nullptr) << name;
        return item;
    }

    std::vector<int> ColumnWidths() const {
        std::vector<int> widths;
        for (int c = 0; c < grid_->ColCount(); ++c)
            widths.push_back(grid_->ColWidths(c));
        return widths;
    }

    std::vector<int> RowHeights() const {
        std::vector<int> heights;
        for (int r = 0; r < grid_->RowCount(); ++r)
            heights.push_back(grid_->RowHeights(r));
        return heights;
    }

    std::unique_ptr<TChnCalendar> calendar_;
    TDrawGrid* grid_ = nullptr;
    TUpDown* monthUpDown_ = nullptr;
    TUpDown* yearUpDown_ = nullptr;
    int dateSelects_ = 0;
    int dateClicks_ = 0;
};

TEST_F(ChnCalendarTest, SharesTheGridAmongRowsAndColumnsAtTheDefaultSizeAndAfterAResize) {
    EXPECT_EQ(calendar_->size(), QSize(313, 253));
    EXPECT_EQ(grid_->geometry(), QRect(8, 40, 298, 186));
    EXPECT_EQ(RowHeights(), (std::vector<int>{18, 27, 27, 27, 27, 27, 33}));
    EXPECT_EQ(ColumnWidths(), (std::vector<int>{6, 40, 40, 40, 40, 40, 40, 40, 12}));

    calendar_->resize(400, 300);
    EXPECT_EQ(grid_->geometry(), QRect(8, 40, 385, 233));
    EXPECT_EQ(RowHeights(), (std::vector<int>{18, 34, 34, 34, 34, 34, 45}));
    EXPECT_EQ(ColumnWidths(), (std::vector<int>{6, 53, 53, 53, 53, 53, 53, 53, 8}));
}

TEST_F(ChnCalendarTest, WeekNumbersWidenOnlyTheWeekColumn) {
    calendar_->SetShowWeekNum(true);
    EXPECT_EQ(ColumnWidths(), (std::vector<int>{18, 40, 40, 40, 40, 40, 40, 40, 12}));
    calendar_->SetShowWeekNum(true);
    EXPECT_EQ(grid_->ColWidths(0), 18);
    calendar_->SetShowWeekNum(false);
    EXPECT_EQ(grid_->ColWidths(0), 6);
}

TEST_F(ChnCalendarTest, WithoutTheTitleTheGridCoversTheCalendarAndCarriesTheYearMenu) {
    EXPECT_TRUE(calendar_->ShowTitle()) << "the first showing turns the title on";
    calendar_->SetShowTitle(false);
    EXPECT_FALSE(monthUpDown_->isVisible());
    EXPECT_FALSE(yearUpDown_->isVisible());
    EXPECT_EQ(grid_->geometry(), QRect(2, 2, 309, 249));
    EXPECT_EQ(grid_->PopupMenu(), calendar_->findChild<QMenu*>(QStringLiteral("YearMenu")));

    calendar_->SetShowTitle(true);
    EXPECT_TRUE(monthUpDown_->isVisible());
    EXPECT_EQ(grid_->geometry(), QRect(8, 40, 298, 186));
    EXPECT_EQ(grid_->PopupMenu(), nullptr);
}

TEST_F(ChnCalendarTest, ClicksOutsideTheMonthsDaysChooseNothing) {
    Show(2024, 2, 10); // 1 February 2024 is a Thursday: days in cells 5 to 33
    struct Place {
        const char* what;
        int col, row;
    };
    const Place places[] = {
        {"weekday header", 3, 0},
        {"week column", 0, 2},
        {"filler column", 8, 2},
        {"empty cell before day 1", 1, 1},
        {"empty cell after day 29", 6, 5},
        {"constellation cell", 5, 6},
        {"year cell", 6, 6},
        {"animal cell", 7, 6},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        ClickCell(place.col, place.row);
        EXPECT_EQ(Shown(), (Ymd{2024, 2, 10}));
        EXPECT_EQ(dateSelects_, 0);
        EXPECT_EQ(dateClicks_, 0);
    }
}

TEST_F(ChnCalendarTest, AClickedDayIsChosenAtMidnightAndTheEventsFollowThePress) {
    Show(2024, 3, 3, 0.75); // 1 March 2024 is a Friday: day 15 at column 6, row 3
    ClickCell(6, 3);
    EXPECT_EQ(calendar_->DateTime(), Dates::EncodeDate(2024, 3, 15));
    EXPECT_GE(dateSelects_, 1) << "the cell under the pointer is the chosen one";
    EXPECT_EQ(dateClicks_, 0) << "no press in the grid before this click";

    ClickCell(4, 4); // day 20
    EXPECT_EQ(Shown(), (Ymd{2024, 3, 20}));
    EXPECT_EQ(dateClicks_, 1);

    MouseLeavesCalendar();
    const int selects = dateSelects_;
    ClickCell(5, 4); // day 21
    EXPECT_EQ(Shown(), (Ymd{2024, 3, 21}));
    EXPECT_EQ(dateClicks_, 1) << "the mouse left the calendar since the last press";
    EXPECT_GT(dateSelects_, selects);
}

TEST_F(ChnCalendarTest, ArrowKeysStopAtTheMonthsEdges) {
    Show(2024, 2, 1); // cell 5: column 5, row 1
    grid_->setFocus();
    const struct {
        Qt::Key key;
        Ymd from, to;
    } moves[] = {
        {Qt::Key_Left, {2024, 2, 1}, {2024, 2, 1}}, // an empty cell before day 1
        {Qt::Key_Up, {2024, 2, 1}, {2024, 2, 1}},   // the weekday header
        {Qt::Key_Right, {2024, 2, 1}, {2024, 2, 2}},   {Qt::Key_Down, {2024, 2, 2}, {2024, 2, 9}},
        {Qt::Key_Right, {2024, 2, 10}, {2024, 2, 10}}, // Saturday: the filler column
        {Qt::Key_Down, {2024, 2, 29}, {2024, 2, 29}},  // the constellation cell below
        {Qt::Key_Right, {2024, 2, 29}, {2024, 2, 29}}, // an empty cell after the last day
    };
    for (const auto& move : moves) {
        Show(move.from.y, move.from.m, move.from.d);
        Key(move.key);
        EXPECT_EQ(Shown(), move.to) << "from " << move.from;
    }
}

// PageUp/PageDown step a month (a year with Shift or Ctrl), Home/End go to the first and last
// day of the month, the wheel steps a month a notch, Enter and Space pick the chosen day; a step
// past December 2100 or before January of the year 1 changes nothing. The grid has the focus
// from the first showing, so the keys work without a click.
TEST_F(ChnCalendarTest, PageKeysHomeEndWheelAndEnterMoveAndPick) {
    EXPECT_EQ(calendar_->focusWidget(), static_cast<QWidget*>(grid_));
    const struct {
        Ymd from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Ymd to;
    } keys[] = {
        {{2024, 1, 31}, Qt::Key_PageDown, {}, {2024, 2, 29}},
        {{2024, 3, 31}, Qt::Key_PageUp, {}, {2024, 2, 29}},
        {{2024, 2, 29}, Qt::Key_PageUp, Qt::ShiftModifier, {2023, 2, 28}},
        {{2024, 2, 10}, Qt::Key_PageDown, Qt::ControlModifier, {2025, 2, 10}},
        {{2024, 2, 10}, Qt::Key_Home, {}, {2024, 2, 1}},
        {{2024, 2, 10}, Qt::Key_End, {}, {2024, 2, 29}},
        {{2100, 12, 15}, Qt::Key_PageDown, {}, {2100, 12, 15}},
        {{1, 1, 15}, Qt::Key_PageUp, Qt::ShiftModifier, {1, 1, 15}},
    };
    for (const auto& k : keys) {
        Show(k.from.y, k.from.m, k.from.d);
        QTest::keyClick(grid_, k.key, k.modifiers);
        EXPECT_EQ(Shown(), k.to) << "from " << k.from << " key " << k.key;
    }
    Show(2024, 2, 10);
    for (const int delta : {-120, -60, -60, 120}) {
        QWheelEvent wheel(QPointF(10, 10), grid_->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid_, &wheel);
    }
    EXPECT_EQ(Shown(), (Ymd{2024, 3, 10})) << "two notches on, one back";
    const int before = dateSelects_;
    Key(Qt::Key_Return);
    Key(Qt::Key_Space);
    EXPECT_EQ(dateSelects_, before + 2);
}

TEST_F(ChnCalendarTest, KeyMovesFireOnDateClickOnlyAfterAPressWhileTheMouseStays) {
    Show(2024, 2, 12);
    grid_->setFocus();
    Key(Qt::Key_Right);
    EXPECT_EQ(dateClicks_, 0);
    ClickCell(3, 3); // day 13, the press that arms OnDateClick
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(Shown(), (Ymd{2024, 2, 15}));
    EXPECT_EQ(dateClicks_, 2);
    MouseLeavesCalendar();
    Key(Qt::Key_Right);
    EXPECT_EQ(Shown(), (Ymd{2024, 2, 16}));
    EXPECT_EQ(dateClicks_, 2);
}

TEST_F(ChnCalendarTest, NavigationStepsKeepTheDayInsideTheNewMonth) {
    const struct {
        const char* step;
        Ymd from;
        std::function<void()> act;
        Ymd to;
    } cases[] = {
        {"month up", {2024, 1, 31}, [this] { monthUpDown_->Step(+1); }, {2024, 2, 29}},
        {"month up", {2023, 1, 31}, [this] { monthUpDown_->Step(+1); }, {2023, 2, 28}},
        {"month up into the next year", {2023, 12, 15}, [this] { monthUpDown_->Step(+1); }, {2024, 1, 15}},
        {"month down into the year before",
         {1900, 1, 15},
         [this] { monthUpDown_->Step(-1); },
         {1899, 12, 15}},
        {"year up", {2024, 2, 29}, [this] { yearUpDown_->Step(+1); }, {2025, 2, 28}},
        {"March from the menu", {2024, 1, 31}, [this] { Item("MenuMonth_2")->trigger(); }, {2024, 3, 31}},
        {"April from the menu", {2024, 1, 31}, [this] { Item("MenuMonth_3")->trigger(); }, {2024, 4, 30}},
        {"year 1900 from the menu",
         {2024, 6, 15},
         [this] { TriggerYearItem("MenuYear_1900"); },
         {1900, 6, 15}},
        {"year 10 from the history menu",
         {2024, 6, 15},
         [this] { TriggerYearItem("MenuYear_History_10"); },
         {10, 6, 15}},
        {"month up from December 2100", {2100, 12, 15}, [this] { monthUpDown_->Step(+1); }, {2100, 12, 15}},
        {"month down from January of the year 1", {1, 1, 15}, [this] { monthUpDown_->Step(-1); }, {1, 1, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        Show(c.from.y, c.from.m, c.from.d, 0.5);
        c.act();
        EXPECT_EQ(Shown(), c.to);
        EXPECT_EQ(yearUpDown_->Position(), c.to.y);
        EXPECT_EQ(monthUpDown_->Position(), c.to.m);
        if (!(c.to == c.from)) {
            EXPECT_EQ(calendar_->DateTime(), Dates::EncodeDate(c.to.y, c.to.m, c.to.d)) << "at 00:00";
        }
    }
}

// A refused step leaves both up-downs on the shown month, so the next step starts from there.
TEST_F(ChnCalendarTest, ARefusedStepDoesNotPutTheUpDownsOutOfStep) {
    Show(2100, 12, 15);
    monthUpDown_->Step(+1);
    monthUpDown_->Step(+1);
    EXPECT_EQ(Shown(), (Ymd{2100, 12, 15}));
    monthUpDown_->Step(-1);
    EXPECT_EQ(Shown(), (Ymd{2100, 11, 15}));
}

TEST_F(ChnCalendarTest, TodayComesFromTheLinkAndBothMenus) {
    for (const char* way : {"TodayLabel", "MenuMonth_ToDay", "MenuYear_ToDay"}) {
        SCOPED_TRACE(way);
        Show(1950, 5, 5);
        if (auto* label = calendar_->findChild<TLabel*>(QString::fromLatin1(way)))
            QTest::mouseClick(label, Qt::LeftButton);
        else
            Item(way)->trigger();
        EXPECT_EQ(Dates::YearOf(calendar_->DateTime()), Dates::YearOf(Dates::Now()));
        EXPECT_NEAR(calendar_->DateTime(), Dates::Now(), 1.0 / 24);
    }
}

TEST_F(ChnCalendarTest, MenusHoldTodayTheMonthsAndTheYearsOnce) {
    calendar_->hide();
    calendar_->show(); // a second showing adds nothing
    auto* monthMenu = calendar_->findChild<QMenu*>(QStringLiteral("MonthMenu"));
    auto* yearMenu = calendar_->findChild<QMenu*>(QStringLiteral("YearMenu"));
    const QList<QAction*> months = monthMenu->actions();
    ASSERT_EQ(months.size(), 14);
    EXPECT_EQ(months[0]->text(), QStringLiteral("今日"));
    EXPECT_EQ(monthMenu->defaultAction(), months[0]);
    EXPECT_TRUE(months[0]->font().bold());
    EXPECT_TRUE(months[1]->isSeparator());
    EXPECT_EQ(months[2]->text(), QStringLiteral("一月"));
    EXPECT_EQ(months[13]->text(), QStringLiteral("十二月"));
    EXPECT_EQ(months[13]->objectName(), QStringLiteral("MenuMonth_11"));

    const QList<QAction*> top = yearMenu->actions();
    ASSERT_EQ(top.size(), 24);
    EXPECT_EQ(top[2]->text(), QStringLiteral("历史日期"));
    const QList<QAction*> groups = top[2]->menu()->actions();
    ASSERT_EQ(groups.size(), 19);
    EXPECT_EQ(groups.front()->text(), QStringLiteral("0"));
    EXPECT_EQ(groups.back()->text(), QStringLiteral("1800"));
    QStringList firstGroup;
    for (QAction* item : groups.front()->menu()->actions())
        firstGroup << item->text();
    EXPECT_EQ(firstGroup.join(' '), QStringLiteral("10 20 30 40 50 60 70 80 90 100"));
    EXPECT_EQ(groups.back()->menu()->actions().back()->text(), QStringLiteral("1900"));
    int decadeYears = 0;
    for (int i = 4; i < top.size(); ++i)
        decadeYears += static_cast<int>(top[i]->menu()->actions().size());
    EXPECT_EQ(decadeYears, 200);
    EXPECT_EQ(top[4]->text(), QStringLiteral("1900"));
    EXPECT_EQ(top[23]->text(), QStringLiteral("2090"));
}

TEST_F(ChnCalendarTest, TitleColoursAreThoseOfItsLabels) {
    EXPECT_EQ(calendar_->ColorTitleYear(), clBlue);
    calendar_->SetColorTitleYear(clRed);
    auto* yearLabel = calendar_->findChild<TLabel*>(QStringLiteral("YearLabel"));
    EXPECT_EQ(yearLabel->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(calendar_->ColorTitleYear(), clRed);
    EXPECT_EQ(calendar_->ColorTitleMonth(), 0xC08080);
}

TEST_F(ChnCalendarTest, TheTitleAndStatusFollowTheShownDate) {
    Show(2024, 2, 10);
    EXPECT_EQ(calendar_->findChild<TLabel*>(QStringLiteral("YearLabel"))->text(), QStringLiteral("2024"));
    auto* monthLabel = calendar_->findChild<TLabel*>(QStringLiteral("MonthLabel"));
    EXPECT_EQ(monthLabel->text(), QStringLiteral("2"));
    const int right = monthLabel->geometry().right();
    Show(2024, 12, 10);
    EXPECT_EQ(monthLabel->geometry().right(), right) << "the month number keeps its right edge";
    EXPECT_LT(right, 45) << "and ends left of 月";
    EXPECT_EQ(calendar_->findChild<TLabel*>(QStringLiteral("StatusLabel"))->text(),
              QStringLiteral("2024-12-10 农历") + calendar_->CnDate());
}

} // namespace
