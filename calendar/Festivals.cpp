// The festival and solar-term texts of a date, and the lunar date of a TDateTime.
#include "calendar/ChnCalendarUse.h"
#include "calendar/CnCalendar.h"
#include "calendar/FestivalData.h"

namespace ChnCalendarUse {

bool GetCnDate(TDateTime t, int& cnYear, int& cnMonth, int& cnDay, bool& leap) {
    int y = 0, m = 0, d = 0;
    if (!Dates::DecodeDate(t, y, m, d))
        return false;
    return CnCalendar::SolarToLunar(y, m, d, cnYear, cnMonth, cnDay, leap);
}

std::string GetTermStr(TDateTime t) {
    int y = 0, m = 0, d = 0;
    if (!Dates::DecodeDate(t, y, m, d))
        return {};
    return TermStrOf(y, m, d);
}

std::string TermStrOf(int y, int m, int d) {
    // The term belongs to the whole calendar day on which it falls. SolarTermTime counts from
    // 小寒, the name table from 立春, two terms later, hence the shift of 22 (i.e. -2) mod 24.
    int termYear = 0, i = 0;
    return CnCalendar::SolarTermOfDay(y, m, d, termYear, i) ? CnCalendar::SolarTermName((i + 22) % 24)
                                                            : std::string();
}

namespace {

// The Gregorian festival of month m and `day`, where `weekdayOf` gives the weekday (1 = Sunday)
// of a day of that month, or 0 for a day the month lacks.
template <typename WeekdayOf> std::string SolarFestival(int m, int day, WeekdayOf weekdayOf) {
    for (const auto& row : festivals::SolarFestivals) {
        if (row.month != m)
            continue;
        if (row.weekday == 0) {
            if (day == row.day)
                return std::string(row.name);
            continue;
        }
        if (weekdayOf(day) == row.weekday && (day - 1) / 7 == row.ordinal)
            return std::string(row.name);
    }
    return {};
}

// The lunar festival of a lunar day; New Year's Eve when `nextDayIsNewYear` says so.
template <typename NextDayIsNewYear>
std::string LunarFestival(int cnMonth, int cnDay, NextDayIsNewYear nextDayIsNewYear) {
    // The lunar day decides first: a day with a festival of its own (腊八, the 8th of month 12)
    // is never looked at as New Year's Eve. Any other day of month 12 is New Year's Eve when the
    // next calendar day is 1/1, which covers months of 29 and of 30 days alike. Leap flags play
    // no part, neither the date's own nor the next day's.
    bool dayHasFestival = false;
    for (const auto& row : festivals::LunarFestivals) {
        if (row.day != cnDay)
            continue;
        if (row.month == cnMonth)
            return std::string(row.name);
        dayHasFestival = true;
    }
    if (dayHasFestival || cnMonth != 12)
        return {};
    return nextDayIsNewYear() ? std::string(festivals::NewYearsEve) : std::string();
}

} // namespace

std::string GetHolidayStr(int day, TDateTime t) {
    int y = 0, m = 0, d = 0;
    if (!Dates::DecodeDate(t, y, m, d))
        return {};
    // A weekday rule needs a real date: a day that the month lacks has no weekday.
    return SolarFestival(m, day, [y, m](int dayOfMonth) {
        TDateTime date = 0.0;
        return Dates::TryEncodeDate(y, m, dayOfMonth, date) ? Dates::DayOfWeek(date) : 0;
    });
}

std::string HolidayStrOf(int y, int m, int d) {
    return SolarFestival(m, d, [y, m](int dayOfMonth) {
        if (dayOfMonth < 1 || dayOfMonth > CnCalendar::MonthDays(y, m))
            return 0;
        // Day 0 of the engine's count is a Sunday.
        return (CnCalendar::FixedDay(y, m, dayOfMonth) % 7 + 7) % 7 + 1;
    });
}

std::string GetCnHolidayStr(int cnMonth, int cnDay, TDateTime t) {
    return LunarFestival(cnMonth, cnDay, [t] {
        int nextYear = 0, nextMonth = 0, nextDay = 0;
        bool nextLeap = false;
        return GetCnDate(t + 1.0, nextYear, nextMonth, nextDay, nextLeap) && nextMonth == 1 && nextDay == 1;
    });
}

std::string CnHolidayStrOf(int cnMonth, int cnDay, int y, int m, int d) {
    return LunarFestival(cnMonth, cnDay, [y, m, d] {
        int ny = 0, nm = 0, nd = 0;
        if (!CnCalendar::DateOfFixedDay(CnCalendar::FixedDay(y, m, d) + 1, ny, nm, nd))
            return false;
        int nextYear = 0, nextMonth = 0, nextDay = 0;
        bool nextLeap = false;
        return CnCalendar::SolarToLunar(ny, nm, nd, nextYear, nextMonth, nextDay, nextLeap) &&
               nextMonth == 1 && nextDay == 1;
    });
}

} // namespace ChnCalendarUse
