#include "calendar/ChnCalendarUse.h"

#include "calendar/CnCalendar.h"

#include <array>
#include <limits>
#include <string_view>

namespace ChnCalendarUse {

namespace {
// Stems of the lunar month names, by month number 1 to 12.
constexpr std::array<std::string_view, 12> CnMonthNames{"正", "二", "三", "四", "五", "六",
                                                        "七", "八", "九", "十", "冬", "腊"};
} // namespace

std::string CnMonthName(int month, bool leap) {
    if (month < 1 || month > 12)
        return {};
    const std::string stem(CnMonthNames[static_cast<std::size_t>(month - 1)]);
    return leap ? "闰" + stem : stem + "月";
}

void TChnCal::Compute(TDateTime t) {
    DateTime = t;
    int y = 0, m = 0, d = 0;
    if (!Dates::DecodeDate(t, y, m, d))
        return;
    int lunarMonth = 0, lunarDay = 0;
    if (!ComputeLunar(y, m, d, lunarMonth, lunarDay))
        return; // a refused year keeps every text of the last successful date
    HolidayStr = GetHolidayStr(d, t);
    CnHolidayStr = GetCnHolidayStr(lunarMonth, lunarDay, t);
    TermStr = GetTermStr(t);
}

void TChnCal::ComputeDate(int y, int m, int d) {
    TDateTime t = 0.0;
    DateTime = Dates::TryEncodeDate(y, m, d, t) ? t : std::numeric_limits<double>::quiet_NaN();
    int lunarMonth = 0, lunarDay = 0;
    if (!ComputeLunar(y, m, d, lunarMonth, lunarDay))
        return;
    HolidayStr = HolidayStrOf(y, m, d);
    CnHolidayStr = CnHolidayStrOf(lunarMonth, lunarDay, y, m, d);
    TermStr = TermStrOf(y, m, d);
}

bool TChnCal::ComputeLunar(int y, int m, int d, int& lunarMonth, int& lunarDay) {
    using namespace CnCalendar;
    int lunarYear = 0;
    bool leap = false;
    if (!SolarToLunar(y, m, d, lunarYear, lunarMonth, lunarDay, leap))
        return false;

    // The texts of the lunar year depend on nothing else, so they are worked out only when the
    // lunar year changes; the year's stem-branch name and animal are those of the lunar year, so
    // the two always agree (丙午 马 up to the New Year of 2027, 丁未 羊 after it). Lunar year 0,
    // early in AD 1, is the year before AD 1, which the cycle counts as -1.
    if (!hasKey_ || lunarYear != CnYearNo) {
        CnYearNo = lunarYear;
        CnYearStr = std::to_string(lunarYear);
        YearGanZhiStr = GanZhiName(GanZhiOfYear(lunarYear == 0 ? -1 : lunarYear));
        AnimalStr = AnimalName(AnimalOfYear(lunarYear == 0 ? -1 : lunarYear));
    }
    hasKey_ = true;
    CnMonthNo = lunarMonth;
    CnMonthStr = CnMonthName(lunarMonth, leap);
    // The month by the solar terms and the era are the date's own.
    MonthGanZhiStr = GanZhiName(MonthGanZhi(y, m, d));
    if (y != eraYear_) {
        eraYear_ = y;
        EraStr = GetEraStr(y);
    }

    CnDayStr = LunarDayName(lunarDay);
    DayGanZhiStr = GanZhiName(DayGanZhi(y, m, d));
    ConstellationStr = ConstellationName(ConstellationOfDate(m, d));
    return true;
}

} // namespace ChnCalendarUse
