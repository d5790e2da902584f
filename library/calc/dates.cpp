#include "library/calc/dates.h"

#include <chrono>

#include "platform/clock.h"

namespace zep {
namespace {

namespace chrono = std::chrono;

chrono::sys_days DayCount(const TDate& date) { return chrono::year(date.Year) / date.Month / date.Day; }

TDate FirstWeekStart(int year, TWeekRule rule) {
    const chrono::sys_days firstThursday = chrono::year(year) / chrono::January / chrono::Thursday[1];
    const auto day = static_cast<unsigned>(chrono::year_month_day(firstThursday).day());
    return WeekStart({year, 1, static_cast<int>(day)}, rule);
}

}  // namespace

TDate Today() {
    const TCivilTime now = LocalTimeNow();
    return {now.Year, now.Month, now.Day};
}

bool IsLeapYear(int year) { return chrono::year(year).is_leap(); }

int DaysInMonth(int month, int year) {
    constexpr int kFebruary = 2;
    constexpr int kLengths[kMonthsPerYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kLengths[month - 1] + (month == kFebruary && IsLeapYear(year) ? 1 : 0);
}

bool IsValidDate(const TDate& date) {
    return date.Year >= kFirstYear && date.Year <= kLastYear && date.Month >= 1 && date.Month <= kMonthsPerYear &&
           date.Day >= 1 && date.Day <= DaysInMonth(date.Month, date.Year);
}

TDate AddDays(const TDate& date, int days) {
    const chrono::year_month_day sum(DayCount(date) + chrono::days(days));
    return {static_cast<int>(sum.year()), static_cast<int>(static_cast<unsigned>(sum.month())),
            static_cast<int>(static_cast<unsigned>(sum.day()))};
}

int Weekday(const TDate& date, TWeekRule rule) {
    const chrono::weekday first = rule == TWeekRule::German ? chrono::Monday : chrono::Sunday;
    return static_cast<int>((chrono::weekday(DayCount(date)) - first).count()) + 1;
}

TDate WeekStart(const TDate& date, TWeekRule rule) { return AddDays(date, 1 - Weekday(date, rule)); }

TDate WeekEnd(const TDate& date, TWeekRule rule) { return AddDays(date, kDaysPerWeek - Weekday(date, rule)); }

int WeekNumber(const TDate& date, TWeekRule rule) {
    // The days around New Year can count towards either year.
    int year = date.Year + 1;
    while (date < FirstWeekStart(year, rule)) --year;
    return static_cast<int>((DayCount(date) - DayCount(FirstWeekStart(year, rule))).count()) / kDaysPerWeek + 1;
}

}  // namespace zep
