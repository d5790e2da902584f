#include "platform/clock.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

namespace zep {
namespace {

namespace chrono = std::chrono;

// "Wall seconds" count from the start of 1970 on a clock that knows no zone and no summer time.
constexpr std::int64_t kFirstWallSecond = -62'135'596'800;  // the start of the year 1
constexpr std::int64_t kLastWallSecond = 253'402'300'799;   // the end of the year 9999

std::int64_t ToWallSeconds(const TCivilTime& time) {
    const auto month = chrono::year(time.Year) / chrono::January + chrono::months(time.Month - 1);
    const std::int64_t days = chrono::sys_days(month / 1).time_since_epoch().count() + time.Day - 1;
    return ((days * 24 + time.Hour) * 60 + time.Minute) * 60 + time.Second;
}

TCivilTime FromWallSeconds(std::int64_t seconds) {
    const chrono::sys_seconds moment(chrono::seconds(std::clamp(seconds, kFirstWallSecond, kLastWallSecond)));
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const auto secondOfDay = static_cast<int>((moment - midnight).count());
    return {.Year = static_cast<int>(date.year()),
            .Month = static_cast<int>(static_cast<unsigned>(date.month())),
            .Day = static_cast<int>(static_cast<unsigned>(date.day())),
            .Hour = secondOfDay / 3600,
            .Minute = secondOfDay / 60 % 60,
            .Second = secondOfDay % 60};
}

}  // namespace

std::int64_t UnixTimeNow() { return std::time(nullptr); }

TCivilTime LocalTimeNow() { return LocalTimeOf(UnixTimeNow()); }

int UtcOffsetAt(std::int64_t unixTime) {
    const std::time_t moment = unixTime;
    std::tm fields{};
    return ::localtime_r(&moment, &fields) ? static_cast<int>(fields.tm_gmtoff) : 0;
}

TCivilTime LocalTimeOf(std::int64_t unixTime) { return FromWallSeconds(unixTime + UtcOffsetAt(unixTime)); }

// Not mktime, which looks at the zone file on every call: this runs once for each restored file.
std::int64_t UnixTimeOf(const TCivilTime& localTime) {
    const std::int64_t wall = ToWallSeconds(localTime);
    return wall - UtcOffsetAt(wall - UtcOffsetAt(wall));
}

TDateTime DateTimeOf(const TCivilTime& time) {
    return kUnixEpochDay + static_cast<double>(ToWallSeconds(time)) / kSecondsPerDay;
}

TCivilTime CivilTimeOf(TDateTime dateTime) {
    return FromWallSeconds(std::llround((dateTime - kUnixEpochDay) * kSecondsPerDay));
}

Text FormatTime(const std::string& format, const TCivilTime& time) {
    const std::time_t wall = ToWallSeconds(time);
    std::tm fields{};
    ::gmtime_r(&wall, &fields);
    std::array<char, 128> buffer{};
    return FromUtf8({buffer.data(), std::strftime(buffer.data(), buffer.size(), format.c_str(), &fields)});
}

}  // namespace zep
