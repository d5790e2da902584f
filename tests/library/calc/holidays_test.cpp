#include "library/calc/holiday_file.h"
#include "library/calc/holiday_list.h"
#include "platform/errors.h"
#include "tests/support/faults.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using testing::ElementsAre;

// The stretches that a file marks in 1999 and 2000.
std::string Marked(std::string_view bytes, bool germanDate = true) {
    const THolidayList list = ExpandHolidayList(TTextFile(bytes).Lines, TBadLines::Skip);
    const auto listed = [&](const TDate& date) {
        return date.Year >= 1999 && date.Year <= 2000 && IsListedDay(list, date, germanDate);
    };
    std::string stretches;
    for (TDate date{1999, 1, 1}; date.Year <= 2000; date = AddDays(date, 1)) {
        if (!listed(date)) continue;
        const std::string text = Format("%d.%d.%d", date.Day, date.Month, date.Year);
        if (!listed(AddDays(date, -1))) {
            stretches += (stretches.empty() ? "" : " ") + text;
        } else if (!listed(AddDays(date, 1))) {
            stretches += '-' + text;
        }
    }
    return stretches;
}

TEST(HolidayList, MarksExactlyTheDaysThatALineNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.5.", "1.5.1999 1.5.2000"},
        {"17,3,1999", "17.3.1999"},
        {"01.05.\n1.5.99\n1.5\n 1.5.\nOstern\n\n5/1/", ""},
        {"8.4.-16.5", "8.4.1999-16.5.1999 8.4.2000-16.5.2000"},
        {"08,04,1999-09,06,1999", "8.4.1999-9.6.1999"},
        {"1.1.-9.6.99", "1.1.1999-9.6.1999 1.1.2000-9.6.2000"},
        {"20.12. - 6.1.", "1.1.1999-6.1.1999 20.12.1999-6.1.2000 20.12.2000-31.12.2000"},
        {"20.3.-10.3.", "1.1.1999-10.3.1999 20.3.1999-10.3.2000 20.3.2000-31.12.2000"},
        {"20.1.1999-6.1.2000", "20.1.1999-6.1.2000"},
        {"20.12.1999-6.1.", "20.12.1999-6.1.2000"},
        {"20.12.-6.1.2000", "20.12.1999-6.1.2000"},
        {"8.4.-9.6.1999", "8.4.1999-9.6.1999"},
        {"1.2.-31.2.", "1.2.1999-28.2.1999 1.2.2000-29.2.2000"},
        {"3.3.-3.3.", "3.3.1999 3.3.2000"},
        {"9.6.1999-8.4.1999", ""},
        {"01.01.0001-31.12.9999", "1.1.1999-31.12.2000"},
        {"1.1.1999\r\nOster-Ferien \xFC\r\n3.1.1999", "1.1.1999 3.1.1999"},
    };
    for (const auto& [bytes, stretches] : cases) EXPECT_EQ(Marked(bytes), stretches) << bytes;
    EXPECT_EQ(Marked("5/1/\n3/17/1999\n2.2.", false), "17.3.1999 1.5.1999 1.5.2000");
}

// A range is listed day by day up to day 32 of each month and up to month 13, and such days match none.
TEST(HolidayList, TakesDaysAndMonthsThatNoCalendarHas) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.1.-32.1.", "1.1.1999-31.1.1999 1.1.2000-31.1.2000"},
        {"0.1.-2.1.", "1.1.1999-2.1.1999 1.1.2000-2.1.2000"},
        {"28.2.2000-32.2.2000", "28.2.2000-29.2.2000"},
        {"30.11.-40.12.", "30.11.1999-31.12.1999 30.11.2000-31.12.2000"},
        {"1.12.-5.13.", "1.12.1999-31.12.1999 1.12.2000-31.12.2000"},
        {"1.13.-5.13.\n1.0.-32.0.\n33.1.-40.1.", ""},
        {"1.1.-0.2.", "1.1.1999-1.2.1999 1.1.2000-1.2.2000"},
        {"0.0.2000-0.1.2000", "1.1.2000"},
        {"1.13.-2.1.", "1.1.1999-2.1.1999 1.1.2000-2.1.2000"},
        {"20.12.1999-0.1.2000", "20.12.1999-31.12.1999"},
        {"1.1.0-31.12.0\n20.12.2147483647-6.1.", ""},
        {"1.1.1999-1.1.2147483647", "1.1.1999-31.12.2000"},
    };
    for (const auto& [bytes, stretches] : cases) EXPECT_EQ(Marked(bytes), stretches) << bytes;
}

TEST(HolidayList, NamesTheRangeThatItCannotRead) {
    for (const std::string line :
         {"-", "1.1.-", "1-2", "x.1.-2.1.", "1.1.-32x.1.", "1.1.-2.2.-3.3.", "1.1.1999-1.1.2147483648"}) {
        const std::vector<Text> lines = {u"1.1.", FromUtf8(line)};
        EXPECT_THAT([&] { ExpandHolidayList(lines, TBadLines::Raise); }, FailsWith<EConvertError>('"' + line + '"'));
    }
}

class HolidayFile : public TSandboxTest {
protected:
    static THolidayFile Load() { return {u"KVRCALFER.ini", u"fer"}; }

    const std::filesystem::path File = DriveC / "windows/kvrcalfer.ini";
};

TEST_F(HolidayFile, KeepsItsCharacterSetAndIsWrittenWithWindowsLineEnds) {
    PutFile(File, "M\xE4rz\n");
    THolidayFile file = Load();
    EXPECT_THAT(file.Lines(), ElementsAre(u"März"));
    file.Save({u"März", u"1.3."});
    EXPECT_EQ(ContentOf(File), "M\xE4rz\r\n1.3.\r\n");

    PutFile(File, "");
    EXPECT_THAT(Load().Lines(), ElementsAre());
}

TEST_F(HolidayFile, IsOldOrNewWhicheverStepFails) {
    FailEachOperationInTurn([&] { PutFile(File, "1.1.\r\n"); }, [] { Load().Save({u"2.2."}); },
                            [&](bool threw) { EXPECT_EQ(ContentOf(File), threw ? "1.1.\r\n" : "2.2.\r\n"); });
}

TEST_F(HolidayFile, ThatCouldNotBeReadIsNotReplaced) {
    PutFile(File, "1.1.\r\n");
    THolidayFile file = [] {
        const TFaultScope fault(TFileOperation::Read);
        return Load();
    }();
    EXPECT_THAT(file.Lines(), ElementsAre(u"fer"));
    file.Save({u"fer"});
    EXPECT_THAT([&] { file.Save({u"2.2."}); }, FailsWith<EReadError>("KVRCALFER.ini"));
    EXPECT_EQ(ContentOf(File), "1.1.\r\n");
}

}  // namespace
}  // namespace zep
