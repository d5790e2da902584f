#pragma once

#include <array>
#include <vector>

#include "library/calc/dates.h"
#include "library/calc/holiday_list.h"
#include "platform/user_locale.h"

namespace zep {

constexpr int kWeekRows = 6;
constexpr int kCellCount = kWeekRows * kDaysPerWeek;

enum class TDayWidth { dw1Char, dw2Char, dw3Char };

// What decides the colour of a day; a later kind wins over an earlier one.
enum class TDayKind { Workday, Saturday, Sunday, Holiday, Marked, OtherMonth };

struct TDayCell {
    Text Caption;  // empty for an empty cell
    TDayKind Kind = TDayKind::Workday;
};

enum class TDateStep { DayBack, DayForward, WeekBack, WeekForward, MonthBack, MonthForward, YearBack, YearForward };

// One month of a calendar with its current date: all that a month panel shows, without the drawing.
// Cells count from 0, row by row.
class TMonthSheet {
public:
    explicit TMonthSheet(TLocale locale);

    const TDate& Date() const { return FDate; }

    // All three change nothing, and give false, when the date would not exist.
    bool SetDate(const TDate& date);
    bool Step(TDateStep step);
    bool SelectCell(int cell);  // of this month only

    int CurrentCell() const { return FirstColumn() + FDate.Day - 1; }

    Text Title() const;
    std::array<TDayCell, kDaysPerWeek> DayNames() const;
    std::array<TDayCell, kCellCount> FillGrid() const;

    // One for each row that holds a day of this month.
    std::vector<int> WeekNumbers() const;

    bool GermanDate = false;
    bool ShowWeeks = false;  // also completes the first and the last week with days of the months around
    bool UseLongDate = false;
    TDayWidth DayWidth = TDayWidth::dw2Char;
    THolidayList Holidays;
    THolidayList Markdays;

private:
    TWeekRule WeekRule() const { return GermanDate ? TWeekRule::German : TWeekRule::English; }
    TDate DayOfMonth(int day) const { return {FDate.Year, FDate.Month, day}; }
    int MonthLength() const { return DaysInMonth(FDate.Month, FDate.Year); }
    int FirstColumn() const { return Weekday(DayOfMonth(1), WeekRule()) - 1; }
    TDate DateOfCell(int cell) const { return AddDays(DayOfMonth(1), cell - FirstColumn()); }
    TDayKind KindOf(const TDate& date) const;
    bool MoveDays(int days) { return SetDate(AddDays(FDate, days)); }
    bool MoveYears(int years) { return SetDate(AddDays({FDate.Year + years, FDate.Month, 1}, FDate.Day - 1)); }

    TLocale FLocale;
    TDate FDate = Today();
};

}  // namespace zep
