// Days and weeks of the Gregorian calendar, in the years 1 to 9999.
#pragma once

#include <compare>

namespace zep {

constexpr int kDaysPerWeek = 7;
constexpr int kMonthsPerYear = 12;
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

struct TDate {
    int Year = kFirstYear;
    int Month = 1;
    int Day = 1;

    auto operator<=>(const TDate&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads it
};

TDate Today();

bool IsLeapYear(int year);
int DaysInMonth(int month, int year);
bool IsValidDate(const TDate& date);

// The result may lie outside our years. A day beyond its month's end counts on into the next month.
TDate AddDays(const TDate& date, int days);

// German weeks begin on Monday and are numbered as in ISO 8601. English weeks begin on Sunday. In both, week 1 is
// the one with the year's first Thursday.
enum class TWeekRule { English, German };

// 1 for the first day of the week.
int Weekday(const TDate& date, TWeekRule rule);
TDate WeekStart(const TDate& date, TWeekRule rule);
TDate WeekEnd(const TDate& date, TWeekRule rule);
int WeekNumber(const TDate& date, TWeekRule rule);

}  // namespace zep
