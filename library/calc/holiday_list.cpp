#include "library/calc/holiday_list.h"

#include <algorithm>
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

std::optional<int> ParseUpTo(int highest, TextView text) {
    const std::optional<int> number = ParseInteger(text);
    return number && *number >= 1 && *number <= highest ? number : std::nullopt;
}

// The day need not exist in its month: "1.2.-31.2." is a fair way to say "all of February".
std::optional<TDate> ParseRangeEnd(TextView text) {
    text = Trim(text);
    const bool hasYear = text.size() > kLongestDateWithoutYear;
    const std::vector<Text> parts = Split(text, u'.');
    if (hasYear ? parts.size() != 3 : parts.size() < 2) return std::nullopt;

    const std::optional<int> day = ParseUpTo(kLongestMonth, parts[0]);
    const std::optional<int> month = ParseUpTo(kMonthsPerYear, parts[1]);
    const std::optional<int> year = hasYear ? ParseUpTo(kLastYear, parts[2]) : kNoYear;
    if (!day || !month || !year) return std::nullopt;
    return TDate{*year, *month, *day};
}

// An end without a year takes the one that brings it closest to the other end.
TDayRange RangeBetween(TDate from, TDate to) {
    if (from.Year == kNoYear && to.Year == kNoYear) return {from, to, true};
    const int newYears = WithoutYear(to) < WithoutYear(from) ? 1 : 0;
    if (to.Year == kNoYear) to.Year = from.Year + newYears;
    if (from.Year == kNoYear) from.Year = to.Year - newYears;
    return {from, to, false};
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
    const std::optional<TDate> from = ParseRangeEnd(line.substr(0, dash));
    const std::optional<TDate> to = ParseRangeEnd(line.substr(dash + 1, kLongestRangeEnd));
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
