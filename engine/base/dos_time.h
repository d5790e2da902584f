// The local date and time of zip headers, two 16-bit words with a resolution of two seconds, and Unix time.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace zep {

// Any pair of words is a moment: a field outside its range carries over.
TDateTime DosDateTimeToDateTime(std::uint16_t date, std::uint16_t time);

// The date in the high word and the time in the low one. A moment outside the years 1980 to 2107 becomes the
// nearest one inside them.
std::uint32_t DateTimeToDosDateTime(TDateTime dateTime);

constexpr std::uint16_t DosDateOf(std::uint32_t dosDateTime) { return dosDateTime >> 16; }
constexpr std::uint16_t DosTimeOf(std::uint32_t dosDateTime) { return dosDateTime & 0xFFFF; }

// UTC minus local time as of now, in seconds. The two conversions below use it whatever their season is.
int LocalTimeBias();

// 0 for a moment before 1970.
TDateTime UnixTimeToLocalDateTime(std::int64_t seconds);

// Of a day before 1970 only the time counts.
std::int64_t LocalDateTimeToUnixTime(TDateTime dateTime);

}  // namespace zep
