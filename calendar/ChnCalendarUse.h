// The date-information layer: everything the calendar controls show about one date, gathered
// by TChnCal::Compute, with the festival rules and the historical era lookup it uses.
// Texts are UTF-8; "" means that nothing applies (no festival, no term, no era).
#pragma once

#include "calendar/DateTime.h"
#include "calendar/EraTable.h"

#include <limits>
#include <string>

namespace ChnCalendarUse {

// Every text of one date. Compute fills the fields; the controls read them directly.
//
// Every field is the date's own, whatever was computed before. The year texts (CnYearStr,
// YearGanZhiStr, AnimalStr) are those of the lunar year the date lies in, so the stem-branch name
// and the animal shown together agree; the stem-branch year that changes at 立春 is the engine's
// YearGanZhi, which the birth chart uses. MonthGanZhiStr is the month by the solar terms.
class TChnCal {
public:
    int CnYearNo = 0;         // lunar year of the last successful Compute
    int CnMonthNo = 0;        // lunar month number 1 to 12 of the last successful Compute
    TDateTime DateTime = 0.0; // the date of the last Compute, successful or not
    std::string TermStr;      // solar term on the day
    std::string HolidayStr;   // Gregorian festival
    std::string CnMonthStr;   // "正月" ... "腊月", or "闰" and the stem ("闰四") for a leap month
    std::string DayGanZhiStr;
    std::string YearGanZhiStr;
    std::string MonthGanZhiStr;
    std::string CnHolidayStr; // lunar festival
    std::string CnYearStr;    // the lunar year as decimal text
    std::string CnDayStr;     // "初一" ... "三十"
    std::string AnimalStr;
    std::string ConstellationStr;
    std::string EraStr; // historical era of the date's year, "" from 1949 on

    // Fills the fields for date t. A date the engine cannot convert (after 2100, or outside the
    // date range) changes only DateTime.
    void Compute(TDateTime t);
    // The same for a date as the engine numbers it (Julian before 15 October 1582, so a Julian
    // 29 February of a century year such as 1500 is a date here, which no TDateTime holds).
    // DateTime becomes the TDateTime with the same numbers, as the controls hand dates to the
    // engine, where one exists; else NaN.
    void ComputeDate(int y, int m, int d);

private:
    // Everything but the festivals and the term; false when the engine refuses the date.
    bool ComputeLunar(int y, int m, int d, int& lunarMonth, int& lunarDay);

    // Whether any Compute has succeeded yet, so that lunar year 0 is not mistaken for the empty
    // object's CnYearNo 0; and the year whose era EraStr holds.
    bool hasKey_ = false;
    int eraYear_ = std::numeric_limits<int>::min();
};

// The name of lunar month 1 to 12: "正月" ... "腊月", or "闰" and the stem for a leap month
// ("闰四", without "月"). "" for a month outside 1 to 12.
std::string CnMonthName(int month, bool leap);

// The lunar date of t (SolarToLunar of its Gregorian date). False, outputs untouched, when the
// engine refuses the year or t is no date.
bool GetCnDate(TDateTime t, int& cnYear, int& cnMonth, int& cnDay, bool& leap);

// The solar term that falls on the calendar day of t, whatever its hour; else "".
std::string GetTermStr(TDateTime t);

// The Gregorian festival of the date made of t's year and month and `day` (the caller's
// already decoded day of t); else "".
std::string GetHolidayStr(int day, TDateTime t);

// The lunar festival of lunar month `cnMonth`, day `cnDay` (the lunar date of t; the leap flag
// plays no part); t serves only New Year's Eve, which looks at the following day. Else "".
std::string GetCnHolidayStr(int cnMonth, int cnDay, TDateTime t);

// The same three for a date as the engine numbers it (Julian before 15 October 1582). The
// weekday rules of the Gregorian festivals count weekdays by the engine's day numbers.
std::string TermStrOf(int y, int m, int d);
std::string HolidayStrOf(int y, int m, int d);
std::string CnHolidayStrOf(int cnMonth, int cnDay, int y, int m, int d);

} // namespace ChnCalendarUse
