// The four pillars around 立春 and a month-opening term, at midnight and in the 23:00 hour, and
// the five-element summary.

#include "calendar/BirthChart.h"

#include <gtest/gtest.h>

using namespace BirthChart;

namespace {

TEST(BirthChart, PillarsFollowTheTermsAndTheHours) {
    const struct {
        int y, m, d;
        std::optional<int> hour;
        const char* pillars;
    } cases[] = {
        {2024, 2, 10, 11, "甲辰 丙寅 甲辰 庚午"}, // the example: 11:00 is the 午 hour
        {2024, 2, 3, 12, "癸卯 乙丑 丁酉 丙午"},  // the day before 立春 (4 February 2024) ...
        {2024, 2, 4, 12, "甲辰 丙寅 戊戌 戊午"},  // ... and the day of it: new year and month pillars
        {2024, 3, 4, 12, "甲辰 丙寅 丁卯 丙午"},  // before 惊蛰 (5 March) ...
        {2024, 3, 5, 12, "甲辰 丁卯 戊辰 戊午"},  // ... which opens the 卯 month
        {2024, 2, 10, 0, "甲辰 丙寅 甲辰 甲子"},  // midnight: the 子 hour of a 甲 day is 甲子
        {2024, 2, 10, 1, "甲辰 丙寅 甲辰 乙丑"},  // 1:00 is already the 丑 hour
        {2024, 2, 10, 23, "甲辰 丙寅 甲辰 丙子"}, // 23:00: the next day's (乙巳) 子 hour, 丙子
        {2024, 2, 10, std::nullopt, "甲辰 丙寅 甲辰"}, {2024, 2, 10, 24, "甲辰 丙寅 甲辰"}, // no hour
    };
    for (const auto& c : cases)
        EXPECT_EQ(PillarText(PillarsOf(c.y, c.m, c.d, c.hour)), c.pillars) << c.y << '-' << c.m << '-' << c.d;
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
