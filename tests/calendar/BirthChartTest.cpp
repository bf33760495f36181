// The four pillars around 立春 and a month-opening term, at midnight and in the 23:00 hour, and
// the five-element summary.

#include "calendar/BirthChart.h"

#include <gtest/gtest.h>
#include <string>

using namespace BirthChart;

namespace {

TEST(BirthChart, PillarsFollowTheTermsAndTheHours) {
    const struct {
        int y, m, d;
        std::optional<int> hour;
        const char* pillars;
    } cases[] = {
        {2024, 2, 10, 11, "甲辰 丙寅 甲辰 庚午"}, // the example: 11:00 is the 午 hour
        {2024, 2, 3, 12, "癸卯 乙丑 丁酉 丙午"},  // the day before 立春 (4 February 2024, 16:25) ...
        {2024, 2, 4, 12, "癸卯 乙丑 戊戌 戊午"},  // ... the day of it, before the term ...
        {2024, 2, 4, 17, "甲辰 丙寅 戊戌 辛酉"},  // ... and after it: new year and month pillars
        {2024, 3, 4, 12, "甲辰 丙寅 丁卯 丙午"},  // before 惊蛰 (5 March, 10:20) ...
        {2024, 3, 5, 12, "甲辰 丁卯 戊辰 戊午"},  // ... which opens the 卯 month
        {2024, 2, 10, 0, "甲辰 丙寅 甲辰 甲子"},  // midnight: the 子 hour of a 甲 day is 甲子
        {2024, 2, 10, 1, "甲辰 丙寅 甲辰 乙丑"},  // 1:00 is already the 丑 hour
        {2024, 2, 10, 23, "甲辰 丙寅 甲辰 丙子"}, // 23:00: the next day's (乙巳) 子 hour, 丙子
        {2024, 2, 10, std::nullopt, "甲辰 丙寅 甲辰"}, {2024, 2, 10, 24, "甲辰 丙寅 甲辰"}, // no hour
    };
    for (const auto& c : cases)
        EXPECT_EQ(PillarText(PillarsOf(c.y, c.m, c.d, c.hour)), c.pillars) << c.y << '-' << c.m << '-' << c.d;
}

// 立春 2027 falls at 09:53 on 4 February, 惊蛰 at 03:46 on 6 March: a birth that morning has the
// old or the new pillars by the minute, and an hour without minutes counts from its start.
TEST(BirthChart, PillarsChangeAtTheMomentOfTheTerm) {
    const struct {
        int m, d;
        std::optional<int> hour, minute;
        const char* pillars;
        const char* note; // the start of the tooltip's line
    } cases[] = {
        {2, 4, 8, {}, "丙午 辛丑 甲寅 戊辰", "当天 09:53（北京时间）交立春"},
        {2, 4, 9, {}, "丙午 辛丑 甲寅 己巳", "立春在 09:53（北京时间），就在这个小时之内"},
        {2, 4, 9, 50, "丙午 辛丑 甲寅 己巳", "当天 09:53"},
        {2, 4, 9, 55, "丁未 壬寅 甲寅 己巳", "当天 09:53"},
        {2, 4, 10, {}, "丁未 壬寅 甲寅 己巳", "当天 09:53"},
        {2, 3, 10, {}, "丙午 辛丑 癸丑 丁巳", ""}, // no term that day
        {3, 6, 1, {}, "丁未 壬寅 甲申 乙丑", "当天 03:46（北京时间）交惊蛰，月柱在此刻改变"},
        {3, 6, 3, {}, "丁未 壬寅 甲申 丙寅", "惊蛰在 03:46（北京时间），就在这个小时之内"},
        {3, 6, 3, 50, "丁未 癸卯 甲申 丙寅", "当天 03:46"},
        {3, 6, 4, {}, "丁未 癸卯 甲申 丙寅", "当天 03:46"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.m) + "-" + std::to_string(c.d) + " " +
                     std::to_string(c.hour.value_or(-1)) + ":" + std::to_string(c.minute.value_or(-1)));
        EXPECT_EQ(PillarText(PillarsOf(2027, c.m, c.d, c.hour, c.minute)), c.pillars);
        EXPECT_EQ(TermNote(2027, c.m, c.d, c.hour, c.minute).rfind(c.note, 0), 0u)
            << TermNote(2027, c.m, c.d, c.hour, c.minute);
    }
    EXPECT_EQ(
        TermNote(2027, 2, 4, 9, {}),
        "立春在 09:53（北京时间），就在这个小时之内：八字按整点排出，09:53起年柱、月柱换为 丁未 壬寅。");
}

TEST(BirthChart, TheSummaryCountsTheElementsAndNamesTheMissingOnes) {
    // 甲辰 丙寅 甲辰 庚午: 木 甲甲寅 3, 火 丙午 2, 土 辰辰 2, 金 庚 1, 水 0.
    const Pillars p = PillarsOf(2024, 2, 10, 11);
    EXPECT_EQ(ElementCounts(p), (std::array<int, 5>{3, 2, 2, 1, 0}));
    EXPECT_EQ(ElementSummary(p), "木3 火2 土2 金1 水0\n五行缺水");
    Pillars all = p;
    all.hour = 36; // 庚子 instead of 庚午: water for fire
    EXPECT_EQ(ElementSummary(all), "木3 火1 土2 金1 水1\n五行俱全");
    Pillars threeOnly = p;
    threeOnly.hour.reset();
    EXPECT_EQ(ElementCounts(threeOnly)[1], 1) << "six characters without the hour";
}

} // namespace
