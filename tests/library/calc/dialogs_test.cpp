// Both dialogs as a user meets them, in a host of the built library. It prints the result and the value.
#include "library/calc/dates.h"
#include "tests/library/host.h"

namespace zep {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

using TSteps = std::vector<std::string>;

auto OneBoxWith(const std::string& piece) { return ElementsAre(Field(&TBox::Message, HasSubstr(piece))); }

class TDialogTest : public THostTest {
protected:
    const std::filesystem::path Windows = DriveC / "windows";

private:
    TEnvironmentScope FLocale{"LC_ALL", "de_DE.UTF-8"};
};

using CalculatorDialog = TDialogTest;

TEST_F(CalculatorDialog, FollowsTheKeyboardAndAcceptsOnEscape) {
    const TOutcome german =
        RunHost({"calculator", "1000"}, {"read ValueDisplay", "type *(2,5+1.9", "key Backspace", "type )", "key Return",
                                         "read ValueDisplay", "read PointBtn", "key Esc"});
    EXPECT_THAT(german.Readings, ElementsAre("1.000,00", "3.500,00", ","));
    EXPECT_EQ(german.Output, "0|3500\n");

    const TEnvironmentScope locale("LC_ALL", "en_US.UTF-8");
    const TOutcome english =
        RunHost({"calculator", "1000"}, {"type /0.8", "key Enter", "read ValueDisplay", "read PointBtn", "key Esc"});
    EXPECT_THAT(english.Readings, ElementsAre("1,250.00", "."));
    EXPECT_EQ(english.Output, "0|1250\n");
}

TEST_F(CalculatorDialog, FollowsTheMouseIntoTheScientificKeys) {
    PutFile(Windows / "dorvalis2000.inf", "[MW]\r\nMW=19\r\n");
    const TOutcome outcome =
        RunHost({"calculator", "0"},
                {"read . width", "click wisbtn", "read . width", "click TwoBtn", "click ZeroBtn", "click nbrBtn",
                 "click memadd", "read memorydisplay", "read RadBtn", "click RadBtn", "read RadBtn", "click sinbtn",
                 "set decimals value 4", "read ValueDisplay", "click wisbtn", "read . width", "click ExitBtn"});
    EXPECT_THAT(outcome.Readings, ElementsAre("212", "411", "23,80", "deg", "rad", "-0,9718", "212"));
    EXPECT_EQ(outcome.Output, "0|-0.9718\n");
}

TEST_F(CalculatorDialog, LeavesTheValueUnlessItIsAccepted) {
    for (const char* ending : {"click Button1", "close"}) {
        EXPECT_EQ(RunHost({"calculator", "3.14159"}, {"type +1", "key Return", ending}).Output, "-1|3.14159\n")
            << ending;
    }
}

TEST_F(CalculatorDialog, ReportsItsFailures) {
    const TOutcome bracket = RunHost({"calculator", "5"}, {"type (8/0)", "box", "read ValueDisplay", "click ExitBtn"});
    EXPECT_THAT(bracket.Boxes, OneBoxWith("Division by Zero"));
    EXPECT_THAT(bracket.Readings, ElementsAre("Error!"));
    EXPECT_EQ(bracket.Output, "0|0\n");

    const TOutcome huge = RunHost({"calculator", "1e300"}, {"click wisbtn", "click SquareBtn", "click ExitBtn", "box"});
    EXPECT_THAT(huge.Boxes, OneBoxWith("nicht übernommen"));
    EXPECT_EQ(huge.Output, "-1|1e+300\n");

    PutFile(Windows / "dorvalis2000.inf", "[MW]\r\nMW=neunzehn\r\n");
    const TOutcome rate = RunHost({"calculator", "5"}, {"box"});
    EXPECT_THAT(rate.Boxes, OneBoxWith("\"neunzehn\""));
    EXPECT_EQ(rate.Output, "-1|5\n");
}

using CalendarDialog = TDialogTest;

TEST_F(CalendarDialog, PicksADateByMouse) {
    const TOutcome outcome = RunHost({"date", "31,01,24"}, {"read Edit1", "click c2 146 127", "read Edit1",
                                                            "click c2 70 51", "read Edit1", "click Button1"});
    EXPECT_THAT(outcome.Readings, ElementsAre("31,1,2024", "31,1,2024", "3,1,2024"));
    EXPECT_EQ(outcome.Output, "0|3,1,2024\n");
}

TEST_F(CalendarDialog, TakesATypedDateAndMovesOnByKeysAndMonthButtons) {
    const TOutcome outcome =
        RunHost({"date", "1.1.2000"}, {"type 29.2.24", "key Return", "read Edit1", "key Right", "key Down", "key Down",
                                       "key Up", "key Left", "key PgDown", "key PgDown", "key PgUp", "key Home",
                                       "key Home", "key End", "read Edit1", "click c2 17 14", "click Button1"});
    EXPECT_THAT(outcome.Readings, ElementsAre("29.2.2024", "7.4.2025"));
    EXPECT_EQ(outcome.Output, "0|7.3.2025\n");
}

TEST_F(CalendarDialog, HandsBackNothingButAConfirmedValidDate) {
    const struct {
        TSteps Steps;
        const char* Output;
    } cases[] = {
        {{"type 5.5.55", "click Button1"}, "0|5.5.1955\n"},
        {{"type 5.5.55", "key Tab", "key Tab", "key Tab", "key Return"}, "0|5.5.1955\n"},
        {{"key Return", "key Right", "key Down", "click Button1"}, "0|9.2.2003\n"},
        {{"type ein langer Text ohne Trennzeichen", "click Button1"}, "0|1.2.2003\n"},
        {{"type 5.5.55", "close"}, "0|01.02.03\n"},
        {{"type 5.x.55", "click Button2"}, "-1|01.02.03\n"},
        {{"type 5.x.55", "key Esc"}, "-1|01.02.03\n"},
        {{"type 5.x.55", "key Return", "box", "close"}, "0|01.02.03\n"},
        {{"type 31.2.2025", "click Button1", "box", "click c2 146 70", "click Button1"}, "0|9.2.2003\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.Steps));
        const TOutcome outcome = RunHost({"date", "01.02.03"}, row.Steps);
        EXPECT_EQ(outcome.Output, row.Output);
        EXPECT_EQ(std::ssize(outcome.Boxes), std::ranges::count(row.Steps, "box"));
    }
}

TEST_F(CalendarDialog, OpensAtTodayWhateverIsWrongWithItsInput) {
    PutFile(Windows / "KVRCALFER.ini", "Oster-Ferien\r\n");
    const auto today = [] { return Format("0|%d.%d.%d\n", Today().Day, Today().Month, Today().Year); };
    for (const char* text : {"", "1.x.2000", "morgen"}) {
        const std::string before = today();
        const TOutcome outcome = RunHost({"date", text}, {"click Button1"});
        EXPECT_THAT(outcome.Output, testing::AnyOf(before, today())) << text;
        EXPECT_THAT(outcome.Boxes, IsEmpty());
    }
}

TEST_F(CalendarDialog, SavesHolidaysOnlyWhenAskedAndWhenTheyAreSound) {
    const TOutcome unsaved = RunHost({"date", ""}, {"read . height", "click BitBtn1", "read . height",
                                                    "read fer plainText", "set fei plainText 1.1.-x", "click Button4",
                                                    "read . height", "click BitBtn1", "click Button3", "box", "close"});
    EXPECT_THAT(unsaved.Readings, ElementsAre("167", "311", "fer", "167"));
    EXPECT_THAT(unsaved.Boxes, OneBoxWith("\"1.1.-x\""));
    EXPECT_FALSE(exists(Windows / "KVRCALFER.ini") || exists(Windows / "KVRCALFEI.ini"));

    const TOutcome saved =
        RunHost({"date", ""}, {"click BitBtn1", "click fer", "key Ctrl+A", "type 8.4.-16.5", "key Return",
                               "type 0.1.-32.1.", "key Return", "type 1,5,", "click Button3", "close"});
    EXPECT_THAT(saved.Boxes, IsEmpty());
    EXPECT_EQ(ContentOf(Windows / "KVRCALFER.ini"), "8.4.-16.5\r\n0.1.-32.1.\r\n1,5,\r\n");
    EXPECT_EQ(ContentOf(Windows / "KVRCALFEI.ini"), "m\r\n");
}

}  // namespace
}  // namespace zep
