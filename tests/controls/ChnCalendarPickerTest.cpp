// The date picker and its parts, offscreen: the fields, the seed of the drop-down, its place on
// the screen, the events, and the drop-down button's states and looks.

#include "controls/ChnCalendarPicker.h"

#include "platform/Colors.h"
#include "platform/DrawGrid.h"
#include "platform/VisualStyles.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

struct Ymd {
    int y, m, d;
    bool operator==(const Ymd&) const = default;
};

Ymd DateOf(TDateTime t) {
    Ymd date{};
    Dates::DecodeDate(t, date.y, date.m, date.d);
    return date;
}

QString Field(const TChnCalendarPicker& picker, const char* name) {
    return picker.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}

void SetFields(TChnCalendarPicker& picker, const char* y, const char* m, const char* d) {
    picker.findChild<QLineEdit*>(QStringLiteral("YearEdit"))->setText(QString::fromUtf8(y));
    picker.findChild<QLineEdit*>(QStringLiteral("MonthEdit"))->setText(QString::fromUtf8(m));
    picker.findChild<QLineEdit*>(QStringLiteral("DayEdit"))->setText(QString::fromUtf8(d));
}

TEST(ChnCalendarPickerTest, ANewPickerShowsTodayInItsFieldsButHoldsNoDate) {
    TChnCalendarPicker picker;
    const Ymd today = DateOf(Dates::Now());
    EXPECT_EQ(Field(picker, "YearEdit"), QString::number(today.y));
    EXPECT_EQ(Field(picker, "MonthEdit"), QString::number(today.m));
    EXPECT_EQ(Field(picker, "DayEdit"), QString::number(today.d));
    EXPECT_EQ(picker.DateTime(), 0.0);
    EXPECT_TRUE(picker.LunarText().isEmpty());
    picker.SetDateTime(0.0);
    EXPECT_TRUE(picker.LunarText().isEmpty()) << "an equal write does nothing";

    picker.show();
    EXPECT_NEAR(picker.DateTime(), Dates::Now(), 1.0 / 24) << "the first showing sets now";
    EXPECT_EQ(picker.size(), QSize(170, 21));
}

TEST(ChnCalendarPickerTest, WritingADateFillsTheFieldsWithoutLeadingZerosAndTheLunarDate) {
    TChnCalendarPicker picker;
    const TDateTime date = Dates::EncodeDate(2024, 2, 5) + 0.25;
    picker.SetDateTime(date);
    EXPECT_EQ(Field(picker, "YearEdit"), QStringLiteral("2024"));
    EXPECT_EQ(Field(picker, "MonthEdit"), QStringLiteral("2"));
    EXPECT_EQ(Field(picker, "DayEdit"), QStringLiteral("5"));
    ChnCalendarUse::TChnCal info;
    info.Compute(date);
    EXPECT_EQ(picker.LunarText().toStdString(),
              info.YearGanZhiStr + info.AnimalStr + info.CnMonthStr + info.CnDayStr);

    picker.findChild<QLineEdit*>(QStringLiteral("YearEdit"))->setText(QStringLiteral("1999"));
    picker.SetDateTime(date);
    EXPECT_EQ(Field(picker, "YearEdit"), QStringLiteral("1999")) << "an equal write updates nothing";
}

TEST(ChnCalendarPickerTest, TheDropDownOpensOnTheFieldsDateOrFallsBack) {
    const Ymd today = DateOf(Dates::Now());
    const struct {
        const char *y, *m, *d;
        Ymd opens;
        bool atMidnight;
    } cases[] = {
        {"2024", "2", "29", {2024, 2, 29}, true},
        {"2011", "2", "30", today, false},        // no such date: now
        {"abc", "5", "1", {today.y, 5, 1}, true}, // the year alone falls back
        {"2024", "13", "1", today, false},
        // A number outside 0 to 65535 is no number: that field alone falls back, instead of a
        // 16-bit wrap (67536 would read as the year 2000).
        {"67536", "1", "1", {today.y, 1, 1}, true},
        {"2024", "-1", "1", {2024, today.m, 1}, true},
    };
    TChnCalendarPicker picker;
    picker.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.y) + "-" + c.m + "-" + c.d);
        SetFields(picker, c.y, c.m, c.d);
        picker.OpenDropDown();
        const TDateTime shown = picker.ChnCalendar()->DateTime();
        EXPECT_EQ(DateOf(shown), c.opens);
        if (c.atMidnight) {
            EXPECT_EQ(shown, Dates::EncodeDate(c.opens.y, c.opens.m, c.opens.d));
        } else {
            EXPECT_NEAR(shown, Dates::Now(), 1.0 / 24);
        }
        EXPECT_TRUE(picker.DropDown()->isVisible());
        picker.DropDown()->hide();
    }
}

// A date typed into a field is taken when the field is left with Tab or gets Enter: the lunar
// text follows, and so does anything the host derives from the date.
TEST(ChnCalendarPickerTest, ATypedDateIsTakenOnTabAndOnEnter) {
    TChnCalendarPicker picker;
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    picker.SetDateTime(Dates::EncodeDate(2027, 2, 3));
    int applied = 0;
    picker.OnDateApplied = [&](TChnCalendarPicker*) { ++applied; };
    auto* day = picker.findChild<QLineEdit*>(QStringLiteral("DayEdit"));
    for (const auto& [key, typed, expected] :
         {std::tuple{Qt::Key_Tab, "5", Ymd{2027, 2, 5}}, {Qt::Key_Return, "6", Ymd{2027, 2, 6}}}) {
        day->setFocus();
        day->selectAll();
        QTest::keyClicks(day, QString::fromUtf8(typed));
        QTest::keyClick(day, key);
        EXPECT_EQ(DateOf(picker.DateTime()), expected) << typed;
    }
    EXPECT_EQ(applied, 2);
    EXPECT_TRUE(picker.LunarText().startsWith(QStringLiteral("丁未羊正月初一")))
        << picker.LunarText().toStdString();
    // A day the month lacks falls back to today, as the drop-down's seed does.
    day->setFocus();
    day->selectAll();
    QTest::keyClicks(day, QStringLiteral("31"));
    QTest::keyClick(day, Qt::Key_Return);
    EXPECT_EQ(DateOf(picker.DateTime()), DateOf(Dates::Now()));
}

TEST(ChnCalendarPickerTest, TheDropDownStaysInsideTheWorkArea) {
    const QRect screen(0, 0, 800, 600);
    const struct {
        const char* where;
        QRect workArea;
        QPoint field;
        QRect expected;
    } cases[] = {
        {"below the field", screen, {100, 100}, QRect(100, 122, 313, 253)},
        {"near the right edge: moved left", screen, {700, 100}, QRect(487, 122, 313, 253)},
        {"near the bottom: upward", screen, {100, 500}, QRect(100, 247, 313, 253)},
        {"narrow work area: narrowed", QRect(0, 0, 300, 600), {50, 100}, QRect(0, 122, 300, 253)},
        {"low work area: shortened", QRect(0, 0, 800, 200), {100, 50}, QRect(100, 72, 313, 128)},
        {"a work area that does not start at 0",
         QRect(1000, 30, 800, 570),
         {1750, 40},
         QRect(1487, 62, 313, 253)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TChnCalendarPicker::DropDownRect(c.workArea, c.field, 21), c.expected) << c.where;
}

TEST(ChnCalendarPickerTest, AnOpeningAfterANarrowedOneIsWholeAgain) {
    TChnCalendarPicker picker;
    picker.show();
    picker.DropDown()->resize(100, 50); // as left by an opening near an edge
    picker.OpenDropDown();
    EXPECT_EQ(picker.DropDown()->size(), QSize(313, 253));
}

TEST(ChnCalendarPickerTest, OnChangeFollowsTheCalendarsRebuildsNotDateWrites) {
    TChnCalendarPicker picker;
    picker.show();
    int changes = 0;
    picker.OnChange = [&](TChnCalendarPicker*) { ++changes; };
    picker.SetDateTime(Dates::EncodeDate(2020, 1, 1));
    EXPECT_EQ(changes, 0);
    SetFields(picker, "2020", "6", "15");
    picker.OpenDropDown();
    EXPECT_GE(changes, 1);
}

TEST(ChnCalendarPickerTest, PickingADayTakesItAndEscClosesWithoutIt) {
    TChnCalendarPicker picker;
    picker.show();
    SetFields(picker, "2024", "2", "10");
    picker.OpenDropDown();
    auto* grid = picker.ChnCalendar()->findChild<TDrawGrid*>(QStringLiteral("DayGrid"));
    const QPoint day14 = grid->CellRect(4, 3).center(); // Wednesday 14 February 2024
    QCursor::setPos(grid->mapToGlobal(day14));
    QTest::mouseClick(grid, Qt::LeftButton, {}, day14);
    EXPECT_EQ(DateOf(picker.DateTime()), (Ymd{2024, 2, 14}));
    EXPECT_FALSE(picker.DropDown()->isVisible());
    EXPECT_EQ(Field(picker, "DayEdit"), QStringLiteral("14"));

    picker.OpenDropDown();
    QTest::keyClick(picker.DropDown(), Qt::Key_Escape);
    EXPECT_FALSE(picker.DropDown()->isVisible());
    EXPECT_EQ(DateOf(picker.DateTime()), (Ymd{2024, 2, 14}));

    // From the keyboard: move the highlight away from the pointer and take it with Enter.
    QCursor::setPos(grid->mapToGlobal(QPoint(-50, -50)));
    picker.OpenDropDown();
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_TRUE(picker.DropDown()->isVisible()) << "a move alone picks nothing";
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_FALSE(picker.DropDown()->isVisible());
    EXPECT_EQ(DateOf(picker.DateTime()), (Ymd{2024, 2, 15}));
}

class DownButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetVisualStylesActive(false);
        button_.resize(17, 17);
        button_.OnClick = [this] { ++clicks_; };
        button_.show();
    }
    void TearDown() override { SetVisualStylesActive(true); }

    QImage Look() { return button_.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    TDownButton button_;
    int clicks_ = 0;
};

TEST_F(DownButtonTest, FollowsTheMouseAndClicksOnlyOnAReleaseOverIt) {
    EXPECT_EQ(button_.ButtonState(), TDownButton::Normal) << "not hot before the mouse comes";
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button_, &enter);
    EXPECT_EQ(button_.ButtonState(), TDownButton::Hot);
    QTest::mousePress(&button_, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(button_.ButtonState(), TDownButton::Pressed);
    QTest::mouseRelease(&button_, Qt::LeftButton, {}, QPoint(40, 8)); // outside
    EXPECT_EQ(button_.ButtonState(), TDownButton::Normal);
    EXPECT_EQ(clicks_, 0);
    QTest::mouseClick(&button_, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(clicks_, 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button_, &leave);
    EXPECT_EQ(button_.ButtonState(), TDownButton::Normal);
}

TEST_F(DownButtonTest, HandDrawnLooks) {
    // Raised: black outer edge at the right and the bottom, highlight inside at the top left.
    QImage look = Look();
    EXPECT_EQ(look.pixelColor(16, 5), QColor(Qt::black));
    EXPECT_EQ(look.pixelColor(5, 16), QColor(Qt::black));
    EXPECT_EQ(look.pixelColor(1, 1), ToQColor(clBtnHighlight));
    // Pressed: flat with a shadow frame, the arrow one pixel lower and further right.
    QTest::mousePress(&button_, Qt::LeftButton, {}, QPoint(8, 8));
    look = Look();
    EXPECT_EQ(look.pixelColor(0, 0), ToQColor(clBtnShadow));
    EXPECT_EQ(look.pixelColor(16, 16), ToQColor(clBtnShadow));
    const QColor arrow = ToQColor(clBtnText);
    EXPECT_EQ(look.pixelColor(5 + 1, 7 + 1),
              arrow); // corner of the arrow: (17 - 6) / 2, (17 - 3) / 2, shifted
    QTest::mouseRelease(&button_, Qt::LeftButton, {}, QPoint(8, 8));

    // Without 3-D: a violet box with a black frame inset by one pixel and a white arrow.
    button_.SetCtl3D(false);
    look = Look();
    EXPECT_EQ(look.pixelColor(1, 1), QColor(Qt::black));
    EXPECT_EQ(look.pixelColor(3, 3), QColor(200, 122, 228));
    EXPECT_EQ(look.pixelColor(5, 7), QColor(Qt::white)); // (15 - 6) / 2 + 1, (15 - 3) / 2 + 1
    QTest::mousePress(&button_, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(Look().pixelColor(6, 8), QColor(228, 228, 228));
    QTest::mouseRelease(&button_, Qt::LeftButton, {}, QPoint(8, 8));
}

TEST(MonthDayEditTest, TextSitsAtTheTrailingEdge) {
    TMonthDayEdit edit;
    EXPECT_TRUE(edit.alignment() & Qt::AlignRight);
    EXPECT_FALSE(edit.hasFrame());
    edit.setLayoutDirection(Qt::RightToLeft);
    EXPECT_TRUE(edit.alignment() & Qt::AlignRight) << "mirrored to the left edge by the layout";
}

} // namespace
