// The date type of the calendar model and the few date routines the layers above need.
//
// A TDateTime counts days since 30 December 1899 (day 0); the fraction is the time of day.
// Dates are read as the calendar engine reads them: Gregorian from 15 October 1582, Julian up to
// 4 October 1582 (the day before), the ten days between absent; they cover the years 1 to 9999. For a value
// before day 0 the date is its integer part, truncated toward zero, and the fraction's magnitude is the time
// of day: -1.25 is 29 December 1899, 06:00.
//
// Every routine is defined for every input, including NaN and infinities: a value outside the
// years 1 to 9999 is reported by the result (false, 0, "") and never by an exception.
#pragma once

#include <string>
#include <string_view>

using TDateTime = double;

namespace Dates {

// Day numbers of 1 January 1 (Julian) and 31 December 9999.
inline constexpr int MinDateDay = -693595;
inline constexpr int MaxDateDay = 2958465;

// True for a TDateTime whose date lies in the years 1 to 9999.
bool IsValidDateTime(TDateTime t);

// False for a date that does not exist (31 April, 29 February 2023, 10 October 1582, year 0 or
// 10000); `t` is then left alone. 29 February 1500 exists: the Julian calendar has it.
bool TryEncodeDate(int y, int m, int d, TDateTime& t);
// As TryEncodeDate; 0.0 for a date that does not exist. Callers that may hold such a date use
// TryEncodeDate.
TDateTime EncodeDate(int y, int m, int d);
// False, and all three outputs 0, for a value outside the years 1 to 9999.
bool DecodeDate(TDateTime t, int& y, int& m, int& d);

// The number of days of month m (1..12) in year y: 28 to 31, by the Julian rule before October
// 1582; 21 for October 1582 (1 to 4, then 15 to 31); 0 for a month outside 1..12.
int DaysInMonth(int y, int m);

// 1 = Sunday ... 7 = Saturday; 0 for a value outside the date range.
int DayOfWeek(TDateTime t);
// The year, or 0 for a value outside the date range.
int YearOf(TDateTime t);
// ISO 8601 week 1 to 53 (weeks start on Monday; week 1 holds the year's first Thursday);
// 0 for a value outside the date range and before 15 October 1582, where ISO weeks are not
// counted.
int ISOWeekOf(TDateTime t);

// The date `months` months later (earlier when negative), the day cut to the end of a shorter
// month (a day October 1582 lacks goes to the 15th), the time of day kept. `t` unchanged when it or the
// result lies outside the date range.
TDateTime IncMonth(TDateTime t, int months = 1);

// The local date and time.
TDateTime Now();

// Formats the date of `t` by a pattern of the letters y, m and d (either case) and literal
// characters: "yyyy" the year with four digits, "yy" two digits, "mm"/"dd" two digits,
// "m"/"d" without a leading zero ("YYYY-MM-DD" gives "2024-02-10"). "" outside the range.
std::string FormatDateTime(std::string_view pattern, TDateTime t);

} // namespace Dates
