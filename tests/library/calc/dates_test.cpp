#include "library/calc/dates.h"

#include <gmock/gmock.h>

#include <ctime>

#include "library/calc/date_text.h"
#include "platform/errors.h"
#include "tests/library/calc/fixtures.h"

namespace zep {
namespace {

TEST(Dates, AgreeWithTheCLibraryOnEveryDayOfEightCenturies) {
    std::tm fields{};
    fields.tm_year = 1600 - 1900;
    fields.tm_mday = 1;
    for (TDate date{1600, 1, 1}; date.Year <= 2400; date = AddDays(date, 1), ++fields.tm_mday) {
        ::timegm(&fields);
        char isoWeek[3];
        std::strftime(isoWeek, sizeof isoWeek, "%V", &fields);
        ASSERT_EQ(date, (TDate{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday}));
        ASSERT_EQ(WeekNumber(date, TWeekRule::German), std::stoi(isoWeek)) << testing::PrintToString(date);
        ASSERT_EQ(Weekday(date, TWeekRule::English), fields.tm_wday + 1);
        ASSERT_EQ(date.Day == DaysInMonth(date.Month, date.Year), AddDays(date, 1).Day == 1);
    }
}

TEST(Dates, EnglishWeeksBeginOnSunday) {
    const std::pair<TDate, int> cases[] = {
        {{2022, 1, 1}, 52}, {{2022, 1, 2}, 1},   {{2023, 1, 1}, 1}, {{2021, 1, 2}, 53},
        {{2026, 1, 3}, 1},  {{2025, 12, 28}, 1}, {{1, 1, 1}, 1},    {{9999, 12, 31}, 52},
    };
    for (const auto& [date, week] : cases) {
        EXPECT_EQ(WeekNumber(date, TWeekRule::English), week) << testing::PrintToString(date);
    }
}

class DateText : public testing::TestWithParam<const char*> {
protected:
    TDateNotation Notation{LoadLocale(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Locales, DateText, testing::Values("de_DE.UTF-8", "en_US.UTF-8"));

TEST_P(DateText, IsAnsweredWithItsOwnSeparator) {
    const std::pair<TextView, const char*> cases[] = {
        {u"24.12.99", "24.12.1999"}, {u"1,3,05", "1,3,2005"},     {u"5.5.30", "5.5.1930"},
        {u"5.5.29", "5.5.2029"},     {u"31.1.2025", "31.1.2025"}, {u"29.2.2024", "29.2.2024"},
        {u" 01.02.03 ", "1.2.2003"}, {u"1.1.1", "1.1.1"},         {u"31.12.9999", "31.12.9999"},
    };
    for (const auto& [text, answer] : cases) EXPECT_EQ(ToUtf8(Notation.ToText(Notation.Parse(text).value())), answer);
}

TEST_P(DateText, ThatNamesNoDayIsNeverTakenForOne) {
    for (const TextView text : {u"29.2.2023", u"32.1.2024", u"0.1.2024", u"1.13.2024", u"1.1.10000", u"1.1.-5", u"1.1.",
                                u"1.1", u"1.1,2024", u"a.b.c", u"1.1.2024.5", u"99999999999.1.2024"}) {
        EXPECT_THROW(Notation.Parse(text), EConvertError) << ToUtf8(text);
    }
    EXPECT_EQ(Notation.Parse(u"12/24/1999"), std::nullopt);

    const TDate before = Today();
    EXPECT_THAT(Notation.Parse(u"").value(), testing::AnyOf(before, Today()));
}

}  // namespace
}  // namespace zep
