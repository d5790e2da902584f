#include "tests/support/programs.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Program : public TSandboxTest {
protected:
    const std::string Sample = BuildFolder() / "tests/ui/sample_program";
};

TEST_F(Program, KeepsParametersThatLookLikeQtOptionsAndShowsItsVersion) {
    const TOutcome outcome =
        RunWithRobot({Sample, "-platform", "grün"}, {"read Panel4", "read . windowTitle", "close"});
    EXPECT_THAT(outcome.Readings, ElementsAre("-platform|grün|", "Sample Version:1.2.3.4 © ZEP"));
}

TEST_F(Program, ShowsAHandlersExceptionAndGoesOnInGerman) {
    const TOutcome outcome = RunWithRobot({Sample}, {"click Fail", "box", "click Ask", "box Nein", "close"});
    EXPECT_THAT(outcome.Boxes, ElementsAre(TBox{"Sample", "<b>mißglückt</b>"}, TBox{"Sample", "Wirklich?"}));
    EXPECT_EQ(outcome.ExitCode, 8);
}

TEST_F(Program, SaysSoWithoutADisplay) {
    const TEnvironmentScope platform("QT_QPA_PLATFORM", "");
    const TOutcome outcome = RunWithRobot({Sample});
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_THAT(outcome.Errors, HasSubstr("keine Anzeige"));
}

}  // namespace
}  // namespace zep
