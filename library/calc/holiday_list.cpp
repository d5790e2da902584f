#include "library/calc/holiday_list.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/errors.h"

namespace zep {
namespace {

constexpr std::size_t kLongestDateWithoutYear = 6;  // "24.12."
constexpr std::size_t kLongestRangeEnd = 90;
constexpr int kNoYear = 0;

void ReplaceChars(char16_t find, char16_t replacement, Text& text) {
    std::replace(text.begin(), text.end(), find, replacement);
}

TDate WithoutYear(const TDate& date) { return {kNoYear, date.Month, date.Day}; }

bool Covers(const TDayRange& range, const TDate& date) {
    if (!range.EveryYear) return range.From <= date && date <= range.To;
    const TDate day = WithoutYear(date);
    if (range.From <= range.To) return range.From <= day && day <= range.To;
    return range.From <= day || day <= range.To;
}

// The numbers as written, for a day need not exist in its month: "1.2.-31.2." is a fair way to say all of February,
// and "1.1.-32.1." all of January. A day 0 or a month 13 marks nothing of its own.
struct TRangeEnd {
    int Day = 0;
    int Month = 0;
    std::optional<int> Year;
};

std::optional<TRangeEnd> ParseRangeEnd(TextView text) {
    text = Trim(text);
    const bool hasYear = text.size() > kLongestDateWithoutYear;
    const std::vector<Text> parts = Split(text, u'.');
    if (hasYear ? parts.size() != 3 : parts.size() < 2) return std::nullopt;

    const std::optional<int> day = ParseInteger(parts[0]);
    const std::optional<int> month = ParseInteger(parts[1]);
    const std::optional<int> year = hasYear ? ParseInteger(parts[2]) : std::nullopt;
    if (!day || !month || (hasYear && !year)) return std::nullopt;
    return TRangeEnd{*day, *month, year};
}

// Only far outside our years, where a year more or less marks no other day.
int YearsOn(int year, int years) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{year} + years, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// An end without a year takes the one that brings it closest to the other end.
TDayRange RangeBetween(const TRangeEnd& fromEnd, const TRangeEnd& toEnd) {
    TDate from{fromEnd.Year.value_or(kNoYear), fromEnd.Month, fromEnd.Day};
    TDate to{toEnd.Year.value_or(kNoYear), toEnd.Month, toEnd.Day};
    const bool everyYear = !fromEnd.Year && !toEnd.Year;
    if (!everyYear) {
        const int newYears = WithoutYear(to) < WithoutYear(from) ? 1 : 0;
        if (!toEnd.Year) to.Year = YearsOn(from.Year, newYears);
        if (!fromEnd.Year) from.Year = YearsOn(to.Year, -newYears);
    }
    // Within one year the days are listed from the start on, and the end is tested only after each: the list reaches
    // the first day of the end's month even when the end's day lies before it, so 1.1.-0.2. ends with 1.2.
    if (from.Year == to.Year && from.Month < to.Month) to.Day = std::max(to.Day, 1);
    return {from, to, everyYear};
}

}  // namespace

bool IsListedDay(const THolidayList& list, const TDate& date, bool germanDate) {
    const std::string everyYear =
        germanDate ? Format("%d.%d.", date.Day, date.Month) : Format("%d/%d/", date.Month, date.Day);
    // A line that short never has a year: "1.5.24" does not name the year 24.
    const std::string thisYear = everyYear + std::to_string(date.Year);
    return list.Days.contains(FromUtf8(everyYear)) ||
           (thisYear.size() > kLongestDateWithoutYear && list.Days.contains(FromUtf8(thisYear))) ||
           std::ranges::any_of(list.Ranges, [&](const TDayRange& range) { return Covers(range, date); });
}

void ExpandHolidayLine(Text line, THolidayList& target) {
    ReplaceChars(u',', u'.', line);
    const std::size_t dash = line.find(u'-');
    if (dash == Text::npos) {
        target.Days.insert(std::move(line));
        return;
    }
    const std::optional<TRangeEnd> from = ParseRangeEnd(line.substr(0, dash));
    const std::optional<TRangeEnd> to = ParseRangeEnd(line.substr(dash + 1, kLongestRangeEnd));
    if (!from || !to) throw EConvertError('"' + ToUtf8(line) + "\" ist kein gültiger Zeitraum.");
    target.Ranges.push_back(RangeBetween(*from, *to));
}

THolidayList ExpandHolidayList(std::span<const Text> source, TBadLines badLines) {
    THolidayList list;
    for (const Text& line : source) {
        try {
            ExpandHolidayLine(line, list);
        } catch (const EConvertError&) {
            if (badLines == TBadLines::Raise) throw;
        }
    }
    return list;
}

}  // namespace zep
