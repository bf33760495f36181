#include "calendar/BirthChart.h"

#include "calendar/CnCalendar.h"

#include <string_view>

namespace BirthChart {

namespace {

constexpr std::array<std::string_view, 5> kElementNames{"木", "火", "土", "金", "水"};
// The element of each stem (甲乙 wood, 丙丁 fire, 戊己 earth, 庚辛 metal, 壬癸 water) and of
// each branch (子 water, 丑 earth, 寅卯 wood, 辰 earth, 巳午 fire, 未 earth, 申酉 metal, 戌 earth,
// 亥 water).
constexpr std::array<int, 10> kStemElement{0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
constexpr std::array<int, 12> kBranchElement{4, 2, 0, 0, 2, 1, 1, 2, 3, 3, 2, 4};

int HourPillar(int dayStem, int hour) {
    const int branch = ((hour + 1) / 2) % 12;
    // The 子 hour of a 甲 or 己 day is 甲子; each later day stem moves the start two stems on.
    const int stem = ((dayStem % 5) * 2 + branch) % 10;
    return CnCalendar::GanZhiIndex(stem, branch);
}

} // namespace

std::optional<OpeningTerm> OpeningTermOn(int y, int m, int d) {
    int termYear = 0, i = 0;
    // The terms of even index (0 = 小寒, 2 = 立春, ...) open the solar months.
    if (!CnCalendar::SolarTermOfDay(y, m, d, termYear, i) || i % 2 != 0)
        return std::nullopt;
    OpeningTerm term;
    int month = 0, day = 0;
    if (!CnCalendar::SolarTermTime(termYear, i, month, day, term.hour, term.minute))
        return std::nullopt;
    term.name = CnCalendar::SolarTermName((i + 22) % 24);
    return term;
}

namespace {

bool BeforeTerm(const OpeningTerm& term, int hour, int minute) {
    return hour * 60 + minute < term.hour * 60 + term.minute;
}

// The year and month pillars of the day before y-m-d, which still hold before a term.
void DayBefore(int y, int m, int d, Pillars& p) {
    int py = 0, pm = 0, pd = 0;
    if (!CnCalendar::DateOfFixedDay(CnCalendar::FixedDay(y, m, d) - 1, py, pm, pd))
        return;
    p.year = CnCalendar::YearGanZhi(py, pm, pd);
    p.month = CnCalendar::MonthGanZhi(py, pm, pd);
}

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

std::string TermNote(int y, int m, int d, std::optional<int> hour, std::optional<int> minute) {
    const std::optional<OpeningTerm> term = OpeningTermOn(y, m, d);
    if (!term)
        return {};
    const std::string at = TwoDigits(term->hour) + ":" + TwoDigits(term->minute);
    const std::string changes = term->name == "立春" ? "年柱、月柱" : "月柱";
    if (hour && !minute && *hour == term->hour && term->minute > 0) {
        const Pillars after = PillarsOf(y, m, d, term->hour, term->minute);
        const std::string pillars = term->name == "立春" ? CnCalendar::GanZhiName(after.year) + " " : "";
        return term->name + "在 " + at + "（北京时间），就在这个小时之内：八字按整点排出，" + at + "起" +
               changes + "换为 " + pillars + CnCalendar::GanZhiName(after.month) + "。";
    }
    return "当天 " + at + "（北京时间）交" + term->name + "，" + changes + "在此刻改变。";
}

Pillars PillarsOf(int y, int m, int d, std::optional<int> hour, std::optional<int> minute) {
    Pillars p;
    p.year = CnCalendar::YearGanZhi(y, m, d);
    p.month = CnCalendar::MonthGanZhi(y, m, d);
    p.day = CnCalendar::DayGanZhi(y, m, d);
    if (hour && *hour >= 0 && *hour <= 23) {
        const std::optional<OpeningTerm> term = OpeningTermOn(y, m, d);
        if (term && BeforeTerm(*term, *hour, minute.value_or(0)))
            DayBefore(y, m, d, p);
    }
    if (hour && *hour >= 0 && *hour <= 23) {
        // From 23:00 the hour is the next day's 子 hour: its stem follows the next day's stem.
        const int stemDay = *hour == 23 ? (p.day + 1) % 60 : p.day;
        p.hour = HourPillar(stemDay % 10, *hour);
    }
    return p;
}

std::string PillarText(const Pillars& pillars) {
    std::string text = CnCalendar::GanZhiName(pillars.year) + " " + CnCalendar::GanZhiName(pillars.month) +
                       " " + CnCalendar::GanZhiName(pillars.day);
    if (pillars.hour)
        text += " " + CnCalendar::GanZhiName(*pillars.hour);
    return text;
}

std::array<int, 5> ElementCounts(const Pillars& pillars) {
    std::array<int, 5> counts{};
    const auto add = [&](int index) {
        counts[static_cast<std::size_t>(kStemElement[static_cast<std::size_t>(index % 10)])]++;
        counts[static_cast<std::size_t>(kBranchElement[static_cast<std::size_t>(index % 12)])]++;
    };
    add(pillars.year);
    add(pillars.month);
    add(pillars.day);
    if (pillars.hour)
        add(*pillars.hour);
    return counts;
}

std::string ElementSummary(const Pillars& pillars) {
    const std::array<int, 5> counts = ElementCounts(pillars);
    std::string text;
    std::string missing;
    for (std::size_t e = 0; e < counts.size(); ++e) {
        if (!text.empty())
            text += ' ';
        text += kElementNames[e];
        text += std::to_string(counts[e]);
        if (counts[e] == 0)
            missing += kElementNames[e];
    }
    text += missing.empty() ? "\n五行俱全" : "\n五行缺" + missing;
    return text;
}

} // namespace BirthChart
