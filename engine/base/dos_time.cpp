#include "engine/base/dos_time.h"

#include <algorithm>
#include <cmath>

namespace zep {
namespace {

constexpr TCivilTime kFirstDosTime = {1980, 1, 1, 0, 0, 0};
constexpr TCivilTime kLastDosTime = {2107, 12, 31, 23, 59, 58};

// The date word is yyyyyyym mmmddddd, the time word hhhhhmmm mmmsssss.
constexpr int kYearUnit = 512;
constexpr int kMonthUnit = 32;
constexpr int kHourUnit = 2048;
constexpr int kMinuteUnit = 32;
constexpr int kSecondsPerTick = 2;

}  // namespace

TDateTime DosDateTimeToDateTime(std::uint16_t date, std::uint16_t time) {
    return DateTimeOf({.Year = kFirstDosTime.Year + date / kYearUnit,
                       .Month = date % kYearUnit / kMonthUnit,
                       .Day = date % kMonthUnit,
                       .Hour = time / kHourUnit,
                       .Minute = time % kHourUnit / kMinuteUnit,
                       .Second = time % kMinuteUnit * kSecondsPerTick});
}

std::uint32_t DateTimeToDosDateTime(TDateTime dateTime) {
    const TCivilTime moment = std::clamp(CivilTimeOf(dateTime), kFirstDosTime, kLastDosTime);
    const std::uint32_t date = (moment.Year - kFirstDosTime.Year) * kYearUnit + moment.Month * kMonthUnit + moment.Day;
    const std::uint32_t time = moment.Hour * kHourUnit + moment.Minute * kMinuteUnit + moment.Second / kSecondsPerTick;
    return date << 16 | time;
}

int LocalTimeBias() { return -UtcOffsetAt(UnixTimeNow()); }

TDateTime UnixTimeToLocalDateTime(std::int64_t seconds) {
    const std::int64_t local = seconds - LocalTimeBias();
    return local % kSecondsPerDay < 0 ? 0 : kUnixEpochDay + static_cast<double>(local) / kSecondsPerDay;
}

std::int64_t LocalDateTimeToUnixTime(TDateTime dateTime) {
    double day = 0;
    const double timeOfDay = std::abs(std::modf(dateTime, &day));
    return std::llround((std::max(day - kUnixEpochDay, 0.0) + timeOfDay) * kSecondsPerDay) + LocalTimeBias();
}

}  // namespace zep
