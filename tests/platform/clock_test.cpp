#include "platform/clock.h"

#include <gtest/gtest.h>

#include "platform/user_locale.h"

namespace zep {
namespace {

TEST(Clock, LocalTimeFollowsSummerTime) {
    const std::pair<std::int64_t, TCivilTime> cases[] = {
        {1'458'565'509, {2016, 3, 21, 14, 5, 9}},
        {1'459'040'399, {2016, 3, 27, 1, 59, 59}},
        {1'459'040'400, {2016, 3, 27, 3, 0, 0}},
        {4'354'815'598, {2107, 12, 31, 23, 59, 58}},
    };
    for (const auto& [unixTime, local] : cases) {
        EXPECT_EQ(LocalTimeOf(unixTime), local);
        EXPECT_EQ(UnixTimeOf(local), unixTime);
        EXPECT_EQ(CivilTimeOf(DateTimeOf(local)), local);
    }
    EXPECT_EQ(DateTimeOf({1900, 1, 1, 18}), 2.75);
}

TEST(Locale, IsReadWithoutChangingTheProcess) {
    const TLocale german = LoadLocale("de_DE.UTF-8");
    EXPECT_EQ(german.DecimalSeparator, u',');
    EXPECT_EQ(german.ThousandSeparator, u'.');
    EXPECT_EQ(german.ShortDayNames[0], u"So");
    EXPECT_EQ(german.LongMonthNames[2], u"März");
    EXPECT_EQ(FormatTime(german.ShortDateFormat, {2024, 2, 9}), u"09.02.2024");
    EXPECT_EQ(LoadLocale("de_DE").LongMonthNames[2], u"März");
    EXPECT_EQ(LoadLocale("not installed").ThousandSeparator, u',');
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

}  // namespace
}  // namespace zep
