// The birth chart (四柱八字): the year, month, day and hour pillars of a moment as stem-branch
// pairs, and the five elements of their eight characters.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace BirthChart {

struct Pillars {
    int year = 0;  // sexagenary index 0..59: changes at 立春
    int month = 0; // changes at the term that opens each solar month
    int day = 0;
    std::optional<int> hour; // none when the hour is unknown
};

// The pillars of date y-m-d (as the calendar engine numbers dates) at `hour` (0..23, or none)
// and `minute` (0..59; none is the start of the hour). The year pillar changes at the moment of
// 立春 and the month pillar at the moment of each month-opening term (the engine's
// SolarTermTime, UTC+8): a birth on the day of such a term but before it still has the pillars
// of the day before. Without an hour the pillars are those of the day, the term day counting as
// the new month. The hour branch is ((hour + 1) div 2) mod 12, so 23:00 is already the 子 hour;
// its stem follows the day stem (甲 and 己 days begin at 甲子). From 23:00 the 子 hour belongs to
// the next day, as the traditional reckoning counts it, so its stem is that of the next day's 子
// hour, while the day pillar stays that of the calendar date.
Pillars PillarsOf(int y, int m, int d, std::optional<int> hour, std::optional<int> minute = std::nullopt);

// A month-opening term (节: 立春, 惊蛰, ... 小寒) and its time of day, UTC+8.
struct OpeningTerm {
    std::string name;
    int hour = 0, minute = 0;
};

// The month-opening term that falls on date y-m-d, if any.
std::optional<OpeningTerm> OpeningTermOn(int y, int m, int d);

// One line about the month-opening term on the birth date, for the chart's tooltip: when it
// falls, and, where only the hour is known and the term falls within it, that the chart shows the
// start of the hour and which pillars come at the term. Empty on a day without such a term.
std::string TermNote(int y, int m, int d, std::optional<int> hour, std::optional<int> minute);

// "甲辰 丙寅 甲辰 庚午": the pillars' names, the hour's only when it is known.
std::string PillarText(const Pillars& pillars);

// How many of the eight (or six) characters belong to each element: wood, fire, earth, metal,
// water.
std::array<int, 5> ElementCounts(const Pillars& pillars);

// "木2 火1 土2 金1 水2" and, on a line of its own, "五行缺金" naming every missing element
// ("五行缺金水"), or "五行俱全".
std::string ElementSummary(const Pillars& pillars);

} // namespace BirthChart
