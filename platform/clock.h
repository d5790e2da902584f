// Three ways to name a moment: Unix time, the fields on a local wall clock, and the day count that the
// programs calculate with.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text.h"

namespace zep {

// Days since 30 December 1899 in local time; the fraction is the time of day.
using TDateTime = double;

constexpr int kUnixEpochDay = 25569;  // 1 January 1970
constexpr int kSecondsPerDay = 86400;

struct TCivilTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    auto operator<=>(const TCivilTime&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

std::int64_t UnixTimeNow();
TCivilTime LocalTimeNow();

// Seconds that the local clock is ahead of UTC at that moment.
int UtcOffsetAt(std::int64_t unixTime);

TCivilTime LocalTimeOf(std::int64_t unixTime);
std::int64_t UnixTimeOf(const TCivilTime& localTime);

// A field outside its range carries over: 30 February is a day in March.
TDateTime DateTimeOf(const TCivilTime& time);
TCivilTime CivilTimeOf(TDateTime dateTime);  // rounded to the second

// `format` takes the numeric fields of strftime.
Text FormatTime(const std::string& format, const TCivilTime& time);

}  // namespace zep
