#include "calendar/ChnCalendarUse.h"
#include "calendar/CnCalendar.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <tuple>

namespace {

using ChnCalendarUse::TChnCal;
using Dates::EncodeDate;

auto Fields(const TChnCal& c) {
    return std::tie(c.CnYearNo, c.CnMonthNo, c.TermStr, c.HolidayStr, c.CnMonthStr, c.DayGanZhiStr,
                    c.YearGanZhiStr, c.MonthGanZhiStr, c.CnHolidayStr, c.CnYearStr, c.CnDayStr, c.AnimalStr,
                    c.ConstellationStr, c.EraStr);
}

TChnCal Fresh(TDateTime t) {
    TChnCal c;
    c.Compute(t);
    return c;
}

// Walks every day of 1901 to 2100 with one object, as the month calendar does, and checks each
// cached text against the date at which its key changed: the month name follows the lunar month
// (leap months included) on every day, the sexagenary month and year and the era stay those of
// the day the lunar month or year was entered, and the day texts are always the day's own.
// ComputeDate takes a date as the engine numbers it: the same texts as Compute for a date a
// TDateTime holds, and a Julian 29 February, which none holds, with DateTime NaN.
TEST(TChnCal, ComputeDateAgreesWithComputeAndTakesJulianLeapDays) {
    for (const auto& [y, m, d] : {std::tuple{2024, 2, 10}, {1949, 1, 28}, {2020, 10, 1}, {1500, 3, 1}}) {
        TChnCal byDate;
        byDate.ComputeDate(y, m, d);
        const TChnCal byTime = Fresh(EncodeDate(y, m, d));
        EXPECT_EQ(byDate.DateTime, byTime.DateTime);
        for (std::string TChnCal::*field :
             {&TChnCal::CnYearStr, &TChnCal::CnMonthStr, &TChnCal::CnDayStr, &TChnCal::YearGanZhiStr,
              &TChnCal::MonthGanZhiStr, &TChnCal::DayGanZhiStr, &TChnCal::AnimalStr,
              &TChnCal::ConstellationStr, &TChnCal::TermStr, &TChnCal::CnHolidayStr, &TChnCal::EraStr})
            EXPECT_EQ(byDate.*field, byTime.*field) << y << '-' << m << '-' << d;
    }
    TChnCal julian;
    julian.ComputeDate(1500, 2, 29);
    EXPECT_EQ(julian.DateTime, EncodeDate(1500, 2, 29)) << "a Julian leap day is a date";
    EXPECT_EQ(julian.CnDayStr, "初一");
    EXPECT_EQ(julian.CnMonthStr, "二月");
}

// A date's texts are its own, whichever way it was reached: day by day through two centuries
// as the month calendar walks its months, and by jumps back and forth across lunar years, terms
// and New Years.
TEST(TChnCal, EveryDateGetsItsOwnTextsWhateverCameBefore) {
    TChnCal walk;
    for (TDateTime t = EncodeDate(1901, 1, 1); t <= EncodeDate(2100, 12, 31); t += 1.0) {
        walk.Compute(t);
        ASSERT_EQ(Fields(walk), Fields(Fresh(t))) << Dates::FormatDateTime("YYYY-MM-DD", t);
    }
    const TDateTime jumps[] = {EncodeDate(2025, 1, 30), EncodeDate(2025, 2, 10),  EncodeDate(2027, 2, 3),
                               EncodeDate(2027, 2, 4),  EncodeDate(2027, 2, 6),   EncodeDate(2024, 2, 5),
                               EncodeDate(1949, 1, 28), EncodeDate(1948, 12, 31), EncodeDate(2020, 5, 23),
                               EncodeDate(2020, 5, 22), EncodeDate(1, 1, 1),      EncodeDate(2100, 12, 31)};
    TChnCal jumping;
    for (int round = 0; round < 2; ++round) {
        for (const TDateTime t : jumps) {
            jumping.Compute(t);
            EXPECT_EQ(Fields(jumping), Fields(Fresh(t))) << Dates::FormatDateTime("YYYY-MM-DD", t);
        }
    }
}

// The year's stem-branch name and animal are those of the lunar year, so they agree; the month's
// stem-branch name follows the solar terms. 2027: 立春 (4 Feb) before the New Year (6 Feb);
// 2025: the New Year (29 Jan) before 立春 (3 Feb).
TEST(TChnCal, YearTextsAreTheLunarYearsAroundSpringAndTheNewYear) {
    const struct {
        int y, m, d;
        const char *year, *animal, *month;
    } cases[] = {
        {2027, 2, 3, "丙午", "马", "辛丑"},  {2027, 2, 4, "丙午", "马", "壬寅"},
        {2027, 2, 6, "丁未", "羊", "壬寅"},  {2025, 1, 28, "甲辰", "龙", "丁丑"},
        {2025, 1, 30, "乙巳", "蛇", "丁丑"}, {2025, 2, 10, "乙巳", "蛇", "戊寅"},
        {2024, 2, 5, "癸卯", "兔", "丙寅"},  {2024, 2, 10, "甲辰", "龙", "丙寅"},
    };
    for (const auto& c : cases) {
        const TChnCal cal = Fresh(EncodeDate(c.y, c.m, c.d));
        EXPECT_EQ(std::tie(cal.YearGanZhiStr, cal.AnimalStr, cal.MonthGanZhiStr),
                  std::make_tuple(c.year, c.animal, c.month))
            << c.y << '-' << c.m << '-' << c.d;
    }
}

TEST(TChnCal, SameMonthNumberOfTheNextYearRenewsYearAndMonthTexts) {
    TChnCal c;
    c.Compute(EncodeDate(2023, 4, 25)); // 2023, third month
    ASSERT_EQ(c.CnMonthStr, "三月");
    c.Compute(EncodeDate(2024, 4, 15)); // 2024, third month
    EXPECT_EQ(Fields(c), Fields(Fresh(EncodeDate(2024, 4, 15))));
}

// The leap fourth month of 2020, entered straight from the ordinary fourth month, shows its own
// name at once.
TEST(TChnCal, LeapMonthEnteredFromTheSameNumberGetsItsOwnName) {
    TChnCal c;
    c.Compute(EncodeDate(2020, 5, 22));
    EXPECT_EQ(c.CnMonthStr, "四月");
    c.Compute(EncodeDate(2020, 5, 23));
    EXPECT_EQ(c.CnMonthStr, "闰四");
    EXPECT_EQ(c.CnMonthNo, 4);
    c.Compute(EncodeDate(2020, 6, 21)); // fifth month
    EXPECT_EQ(c.CnMonthStr, "五月");
    EXPECT_EQ(Fresh(EncodeDate(2020, 12, 20)).CnMonthStr, "冬月");
    EXPECT_EQ(Fresh(EncodeDate(2021, 1, 20)).CnMonthStr, "腊月");
}

// A new object has no key yet, so 1 January AD 1, in lunar year 0 (the empty object's
// CnYearNo), still gets its year texts on the first call.
TEST(TChnCal, FirstComputeFillsYearTextsEvenForLunarYearZero) {
    TChnCal c;
    EXPECT_EQ(c.CnYearNo, 0);
    EXPECT_EQ(c.CnMonthNo, 0);
    c.Compute(EncodeDate(2101, 1, 1)); // a failed call sets no key
    c.Compute(EncodeDate(1, 1, 1));
    EXPECT_EQ(c.CnYearNo, 0);
    EXPECT_EQ(c.CnYearStr, "0");
    EXPECT_FALSE(c.YearGanZhiStr.empty());
    EXPECT_FALSE(c.AnimalStr.empty());
    EXPECT_EQ(c.EraStr, "[西汉]平帝 刘衎 元始元年");
    EXPECT_EQ(c.CnMonthStr, "冬月");
    EXPECT_FALSE(c.MonthGanZhiStr.empty());
}

TEST(TChnCal, EraIsThatOfTheDatesOwnYear) {
    TChnCal c;
    c.Compute(EncodeDate(1948, 12, 31));
    EXPECT_EQ(c.EraStr, "[近、现代]中华民国  民国38年");
    c.Compute(EncodeDate(1949, 1, 28)); // still lunar 1948, 除夕, but the year 1949
    EXPECT_EQ(c.EraStr, "");
    EXPECT_EQ(c.CnHolidayStr, "除夕");
    c.Compute(EncodeDate(1948, 6, 1));
    EXPECT_EQ(c.EraStr, "[近、现代]中华民国  民国38年");
}

TEST(TChnCal, DateTheEngineRefusesChangesOnlyDateTime) {
    TChnCal c;
    c.Compute(EncodeDate(2100, 12, 31));
    const TChnCal before = c;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const TDateTime t : {EncodeDate(2101, 1, 1), EncodeDate(9999, 12, 31), nan, 1e300, -1e300}) {
        c.Compute(t);
        EXPECT_EQ(Fields(c), Fields(before));
        EXPECT_TRUE(c.DateTime == t || (std::isnan(t) && std::isnan(c.DateTime)));
    }
    TChnCal empty;
    empty.Compute(nan);
    EXPECT_EQ(Fields(empty), Fields(TChnCal{}));
}

} // namespace
