#include "library/calc/month_sheet.h"

#include <utility>

namespace zep {
namespace {

Text DecimalText(int number) { return FromUtf8(std::to_string(number)); }

TDayKind KindOfWeekday(const TDate& date) {
    const int weekday = Weekday(date, TWeekRule::English);
    if (weekday == 1) return TDayKind::Sunday;
    return weekday == kDaysPerWeek ? TDayKind::Saturday : TDayKind::Workday;
}

}  // namespace

TMonthSheet::TMonthSheet(TLocale locale) : FLocale(std::move(locale)) {}

bool TMonthSheet::SetDate(const TDate& date) {
    if (!IsValidDate(date)) return false;
    FDate = date;
    return true;
}

// A day that the next or previous month lacks keeps its distance from the month's end.
bool TMonthSheet::Step(TDateStep step) {
    const int previousLength = AddDays(DayOfMonth(1), -1).Day;
    const int nextLength = DaysInMonth(FDate.Month % kMonthsPerYear + 1, FDate.Year);

    using enum TDateStep;
    switch (step) {
        case DayBack: return MoveDays(-1);
        case DayForward: return MoveDays(1);
        case WeekBack: return MoveDays(-kDaysPerWeek);
        case WeekForward: return MoveDays(kDaysPerWeek);
        case MonthBack: return MoveDays(FDate.Day <= previousLength ? -previousLength : -MonthLength());
        case MonthForward: return MoveDays(FDate.Day <= nextLength ? MonthLength() : nextLength);
        case YearBack: return MoveYears(-1);
        case YearForward: return MoveYears(1);
    }
    return false;
}

bool TMonthSheet::SelectCell(int cell) { return SetDate(DayOfMonth(cell - FirstColumn() + 1)); }

Text TMonthSheet::Title() const {
    const auto& names = UseLongDate ? FLocale.LongMonthNames : FLocale.ShortMonthNames;
    return names[FDate.Month - 1] + FromUtf8(Format(" %04d", FDate.Year));
}

std::array<TDayCell, kDaysPerWeek> TMonthSheet::DayNames() const {
    const std::size_t length = static_cast<std::size_t>(DayWidth) + 1;
    std::array<TDayCell, kDaysPerWeek> names;
    for (int column = 0; column < kDaysPerWeek; ++column) {
        const TDate date = DateOfCell(column);
        const Text& name = FLocale.ShortDayNames[Weekday(date, TWeekRule::English) - 1];
        names[column] = {name.substr(0, length), KindOfWeekday(date)};
    }
    return names;
}

std::array<TDayCell, kCellCount> TMonthSheet::FillGrid() const {
    const TDate lastShown = WeekEnd(DayOfMonth(MonthLength()), WeekRule());
    std::array<TDayCell, kCellCount> cells;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const TDate date = DateOfCell(cell);
        if (date.Month == FDate.Month || (ShowWeeks && date <= lastShown)) {
            cells[cell] = {DecimalText(date.Day), KindOf(date)};
        }
    }
    return cells;
}

std::vector<int> TMonthSheet::WeekNumbers() const {
    std::vector<int> numbers;
    for (int cell = 0; cell < FirstColumn() + MonthLength(); cell += kDaysPerWeek) {
        numbers.push_back(WeekNumber(DateOfCell(cell), WeekRule()));
    }
    return numbers;
}

TDayKind TMonthSheet::KindOf(const TDate& date) const {
    if (date.Month != FDate.Month) return TDayKind::OtherMonth;
    if (IsListedDay(Markdays, date, GermanDate)) return TDayKind::Marked;
    if (IsListedDay(Holidays, date, GermanDate)) return TDayKind::Holiday;
    return KindOfWeekday(date);
}

}  // namespace zep
