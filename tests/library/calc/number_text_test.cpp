#include "library/calc/number_text.h"

#include <gmock/gmock.h>

#include <limits>

#include "tests/library/calc/fixtures.h"

namespace zep {
namespace {

TEST(NumberText, ReadsByTheLocaleAndTakesAnythingElseForZero) {
    const struct {
        TextView Written;
        TNumber InGerman;
        TNumber InEnglish;
    } cases[] = {
        {u"1.234,5", 1234.5L, 1.2345L},
        {u"1.2.3", 123, 0},
        {u"1,2,3", 0, 123},
        {u"-,5", -0.5L, -5},
        {u"+7,", 7, 7},
        {u"", 0, 0},
        {u",", 0, 0},
        {u"12x", 0, 0},
        {u"inf", 0, 0},
        {u"1E9999", 0, 0},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ParseNumberText(row.Written, German()), row.InGerman) << ToUtf8(row.Written);
        EXPECT_EQ(ParseNumberText(row.Written, English()), row.InEnglish) << ToUtf8(row.Written);
    }
}

TEST(NumberText, RoundsInDecimalAndADisplayLosesNothingButDecimals) {
    const struct {
        TNumber Value;
        int Decimals;
        const char* Grouped;
        const char* Display = Grouped;
    } cases[] = {
        {1234.5L, 2, "1.234,50"},
        {-1234.5L, 0, "-1.235"},
        {1.005L, 2, "1,01"},
        {999.995L, 2, "1.000,00"},
        {0.005L, 2, "0,01"},
        {0.0005L, 2, "0,00"},
        {-0.004L, 2, "0,00"},
        {0, 0, "0"},
        {1e-4000L, 1, "0,0"},
        {1234567.1234569L, 10, "1.234.567,1234569000", "1.234.567,123456"},
        {-999999999999.0L, 2, "-999.999.999.999,00", "-999.999.999.999"},
        {1e12L, 0, "1.000.000.000.000", "1E12"},
        {1234567890123456.0L, 2, "1.234.567.890.123.456,00", "1,23456789012E15"},
        {999999999999999999.0L, 0, "999.999.999.999.999.999", "1E18"},
        {1.5e18L, 2, "1,5E18"},
        {-1.23456789012345678e4000L, 2, "-1,23456789012345678E4000", "-1,23456789E4000"},
        {std::numeric_limits<TNumber>::infinity(), 2, ""},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ToUtf8(NumberToGroupedText(row.Value, row.Decimals, German())), row.Grouped);
        EXPECT_EQ(ToUtf8(NumberToDisplayText(row.Value, row.Decimals, German())), row.Display);
    }
    EXPECT_EQ(NumberToFixedText(-1234567.5L, 2, German()), u"-1234567,50");
    EXPECT_EQ(NumberToGroupedText(-1234567.5L, 2, English()), u"-1,234,567.50");
}

}  // namespace
}  // namespace zep
