#include "calendar/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Dates {

namespace {

using namespace std::chrono;

// Day 0 of TDateTime.
constexpr sys_days Epoch = sys_days{year{1899} / December / 30};
// The first Gregorian day, 15 October 1582; the day before it is Julian 4 October 1582.
constexpr int GregorianStartDay = (sys_days{year{1582} / October / 15} - Epoch).count();

static_assert((sys_days{year{9999} / December / 31} - Epoch).count() == MaxDateDay);
// 30 December 1899 was a Saturday; DayOfWeek relies on it.
static_assert(weekday{Epoch} == Saturday);

// Julian dates by the Julian day number, whose day 2415019 is TDateTime day 0.
constexpr int EpochJulianDayNumber = 2415019;

constexpr bool IsJulianLeapYear(int y) {
    return y % 4 == 0;
}

constexpr int JulianMonthDays(int y, int m) {
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsJulianLeapYear(y) ? 29 : lengths[m - 1];
}

constexpr int DayOfJulianDate(int y, int m, int d) {
    const int a = (14 - m) / 12;
    const long long y2 = y + 4800 - a;
    const long long m2 = m + 12 * a - 3;
    const long long jdn = d + (153 * m2 + 2) / 5 + 365 * y2 + y2 / 4 - 32083;
    return static_cast<int>(jdn - EpochJulianDayNumber);
}

constexpr void JulianDateOfDay(int day, int& y, int& m, int& d) {
    const long long c = static_cast<long long>(day) + EpochJulianDayNumber + 32082;
    const long long years = (4 * c + 3) / 1461;
    const long long e = c - 1461 * years / 4;
    const long long months = (5 * e + 2) / 153;
    d = static_cast<int>(e - (153 * months + 2) / 5 + 1);
    m = static_cast<int>(months + 3 - 12 * (months / 10));
    y = static_cast<int>(years - 4800 + months / 10);
}

static_assert(DayOfJulianDate(1, 1, 1) == MinDateDay);
static_assert(DayOfJulianDate(1582, 10, 4) + 1 == GregorianStartDay);

// Whether y-m-d lies before 15 October 1582, and so is read as a Julian date.
constexpr bool IsJulianDate(int y, int m, int d) {
    return y < 1582 || (y == 1582 && (m < 10 || (m == 10 && d < 15)));
}

// The day number of t (its integer part), or false when t is not a date in range. The range
// test comes before any conversion to an integer, so NaN and huge values never reach one.
bool DayNumber(TDateTime t, int& day) {
    const double whole = std::trunc(t);
    if (!(whole >= MinDateDay && whole <= MaxDateDay))
        return false;
    day = static_cast<int>(whole);
    return true;
}

void DateOfDay(int day, int& y, int& m, int& d) {
    if (day < GregorianStartDay) {
        JulianDateOfDay(day, y, m, d);
        return;
    }
    const year_month_day ymd{Epoch + days{day}};
    y = static_cast<int>(ymd.year());
    m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    d = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

// The last day number a month can have: 28 to 31 (October 1582 runs to 31, days 5 to 14 left out).
int LastDayOfMonth(int y, int m) {
    if (IsJulianDate(y, m, 1))
        return JulianMonthDays(y, m);
    const year_month_day_last last{year{y}, month_day_last{month{static_cast<unsigned>(m)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

// True for the ten days that the change to the Gregorian calendar left out.
bool IsSkippedDay(int y, int m, int d) {
    return y == 1582 && m == 10 && d >= 5 && d <= 14;
}

int DayOfDate(const year_month_day& ymd) {
    return static_cast<int>((sys_days{ymd} - Epoch).count());
}

// The time part of t with the sign of a day number, so that date + time rebuilds the value.
double TimePart(TDateTime t) {
    return std::fabs(t - std::trunc(t));
}

TDateTime Compose(int day, double time) {
    return day >= 0 ? day + time : day - time;
}

void AppendNumber(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

} // namespace

bool IsValidDateTime(TDateTime t) {
    int day = 0;
    return DayNumber(t, day);
}

bool TryEncodeDate(int y, int m, int d, TDateTime& t) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > LastDayOfMonth(y, m) || IsSkippedDay(y, m, d))
        return false;
    if (IsJulianDate(y, m, d)) {
        t = DayOfJulianDate(y, m, d);
        return true;
    }
    t = DayOfDate(year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}});
    return true;
}

TDateTime EncodeDate(int y, int m, int d) {
    TDateTime t = 0.0;
    TryEncodeDate(y, m, d, t);
    return t;
}

bool DecodeDate(TDateTime t, int& y, int& m, int& d) {
    int day = 0;
    if (!DayNumber(t, day)) {
        y = m = d = 0;
        return false;
    }
    DateOfDay(day, y, m, d);
    return true;
}

int DaysInMonth(int y, int m) {
    if (m < 1 || m > 12)
        return 0;
    return y == 1582 && m == 10 ? 21 : LastDayOfMonth(y, m);
}

int DayOfWeek(TDateTime t) {
    int day = 0;
    if (!DayNumber(t, day))
        return 0;
    return static_cast<int>(weekday{Epoch + days{day}}.c_encoding()) + 1; // c_encoding: 0 = Sunday
}

int YearOf(TDateTime t) {
    int y = 0, m = 0, d = 0;
    DecodeDate(t, y, m, d);
    return y;
}

int ISOWeekOf(TDateTime t) {
    int day = 0;
    if (!DayNumber(t, day) || day < GregorianStartDay)
        return 0;
    const sys_days date = Epoch + days{day};
    // The week belongs to the year of its Thursday; the week number counts Thursdays from the
    // first of that year.
    const sys_days thursday = date - (weekday{date} - Monday) + days{3};
    const year thursdayYear = year_month_day{thursday}.year();
    return static_cast<int>((thursday - sys_days{thursdayYear / January / 1}).count() / 7) + 1;
}

TDateTime IncMonth(TDateTime t, int months) {
    int y = 0, m = 0, d = 0;
    if (!DecodeDate(t, y, m, d))
        return t;
    // Months counted from January of year 0, in 64 bits so that any int step is safe.
    const long long index = static_cast<long long>(y) * 12 + (m - 1) + months;
    if (index < 12 || index > 9999LL * 12 + 11)
        return t;
    const int newYear = static_cast<int>(index / 12);
    const int newMonth = static_cast<int>(index % 12) + 1;
    int newDay = std::min(d, LastDayOfMonth(newYear, newMonth));
    if (IsSkippedDay(newYear, newMonth, newDay))
        newDay = 15; // the first day after the ten that were left out
    TDateTime day = 0.0;
    TryEncodeDate(newYear, newMonth, newDay, day);
    return Compose(static_cast<int>(day), TimePart(t));
}

TDateTime Now() {
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int day =
        DayOfDate(year_month_day{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                                 std::chrono::day{static_cast<unsigned>(local.tm_mday)}});
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const double time =
        (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + millis / 1000.0) / 86400.0;
    return Compose(day, time);
}

std::string FormatDateTime(std::string_view pattern, TDateTime t) {
    int y = 0, m = 0, d = 0;
    if (!DecodeDate(t, y, m, d))
        return {};
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = static_cast<char>(pattern[i] | 0x20); // ASCII lower case
        if (c != 'y' && c != 'm' && c != 'd') {
            out += pattern[i++];
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && static_cast<char>(pattern[i + run] | 0x20) == c)
            ++run;
        i += run;
        if (c == 'y')
            run >= 3 ? AppendNumber(out, y, 4) : AppendNumber(out, y % 100, 2);
        else
            AppendNumber(out, c == 'm' ? m : d, run >= 2 ? 2 : 1);
    }
    return out;
}

} // namespace Dates
