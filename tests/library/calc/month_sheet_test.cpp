#include "library/calc/month_sheet.h"

#include <gmock/gmock.h>

#include "tests/library/calc/fixtures.h"

namespace zep {
namespace {

using testing::ElementsAre;

// Each caption with a letter for its kind; the rows end with '|'.
std::string Written(std::span<const TDayCell> cells) {
    constexpr const char* kMarks[] = {"", "s", "S", "H", "M", "o"};
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        text += cells[i].Caption.empty() ? "_" : ToUtf8(cells[i].Caption) + kMarks[static_cast<int>(cells[i].Kind)];
        text += (i + 1) % kDaysPerWeek == 0 ? '|' : ' ';
    }
    return text;
}

TEST(MonthSheet, LaysOutAGermanMonthWithWeeksAndHolidays) {
    TMonthSheet sheet(German());
    sheet.GermanDate = sheet.ShowWeeks = sheet.UseLongDate = true;
    ExpandHolidayLine(u"23.12.-3.1.", sheet.Holidays);
    ExpandHolidayLine(u"25.12.-26.12.", sheet.Markdays);
    sheet.SetDate({2020, 12, 9});

    EXPECT_EQ(sheet.Title(), u"Dezember 2020");
    EXPECT_EQ(Written(sheet.DayNames()), "Mo Di Mi Do Fr Sas SoS|");
    EXPECT_EQ(Written(sheet.FillGrid()),
              "30o 1 2 3 4 5s 6S|7 8 9 10 11 12s 13S|14 15 16 17 18 19s 20S|21 22 23H 24H 25M 26M 27H|"
              "28H 29H 30H 31H 1o 2o 3o|_ _ _ _ _ _ _|");
    EXPECT_THAT(sheet.WeekNumbers(), ElementsAre(49, 50, 51, 52, 53));
    EXPECT_EQ(sheet.CurrentCell(), 9);
}

TEST(MonthSheet, LaysOutAnEnglishMonthWithoutItsNeighbours) {
    TMonthSheet sheet(English());
    sheet.DayWidth = TDayWidth::dw3Char;
    sheet.SetDate({2022, 1, 31});

    EXPECT_EQ(sheet.Title(), u"Jan 2022");
    EXPECT_EQ(Written(sheet.DayNames()), "SunS Mon Tue Wed Thu Fri Sats|");
    EXPECT_EQ(Written(sheet.FillGrid()),
              "_ _ _ _ _ _ 1s|2S 3 4 5 6 7 8s|9S 10 11 12 13 14 15s|16S 17 18 19 20 21 22s|23S 24 25 26 27 28 29s|"
              "30S 31 _ _ _ _ _|");
    EXPECT_THAT(sheet.WeekNumbers(), ElementsAre(52, 1, 2, 3, 4, 5));
    EXPECT_FALSE(sheet.SelectCell(5));
    EXPECT_FALSE(sheet.SelectCell(37));
    EXPECT_TRUE(sheet.SelectCell(6));
    EXPECT_EQ(sheet.Date(), (TDate{2022, 1, 1}));
}

TEST(MonthSheet, StepsThroughTheCalendarAndStopsAtItsEnds) {
    using enum TDateStep;
    const struct {
        TDate From;
        TDateStep Step;
        TDate To = From;
    } cases[] = {
        {{2024, 3, 1}, DayBack, {2024, 2, 29}},
        {{2024, 12, 31}, DayForward, {2025, 1, 1}},
        {{1, 1, 8}, WeekBack, {1, 1, 1}},
        {{9999, 12, 24}, WeekForward, {9999, 12, 31}},
        {{2023, 1, 31}, MonthBack, {2022, 12, 31}},
        {{2023, 3, 28}, MonthBack, {2023, 2, 28}},
        {{2023, 3, 30}, MonthBack, {2023, 2, 27}},
        {{2023, 3, 31}, MonthBack, {2023, 2, 28}},
        {{2023, 12, 31}, MonthForward, {2024, 1, 31}},
        {{2024, 1, 29}, MonthForward, {2024, 2, 29}},
        {{2024, 1, 30}, MonthForward, {2024, 2, 28}},
        {{2024, 3, 15}, YearBack, {2023, 3, 15}},
        {{2024, 2, 29}, YearBack, {2023, 3, 1}},
        {{2024, 2, 10}, YearForward, {2025, 2, 10}},
        {{2023, 3, 1}, YearForward, {2024, 3, 1}},
        {{1, 1, 1}, DayBack},
        {{1, 1, 7}, WeekBack},
        {{1, 1, 31}, MonthBack},
        {{1, 12, 31}, YearBack},
        {{9999, 12, 31}, DayForward},
        {{9999, 12, 25}, WeekForward},
        {{9999, 12, 1}, MonthForward},
        {{9999, 1, 1}, YearForward},
    };
    TMonthSheet sheet(German());
    for (const auto& row : cases) {
        sheet.SetDate(row.From);
        EXPECT_EQ(sheet.Step(row.Step), row.To != row.From) << testing::PrintToString(row.From);
        EXPECT_EQ(sheet.Date(), row.To) << testing::PrintToString(row.From);
    }
}

}  // namespace
}  // namespace zep
