#include <chrono>
#include <cstdlib>

#include "tests/library/telephony/driver_fixture.h"
#include "tests/library/telephony/poll.h"
#include "tests/support/eventually.h"
#include "tests/support/programs.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using IsdnExports = TDriverTest;

TEST_F(IsdnExports, OfferedCallIsReportedAlertedAndIgnoredAfterTenSeconds) {
    EXPECT_EQ(KVR_INITCAPI(0), 0);
    EXPECT_THAT(Script().RegisteredWith, ElementsAre(2048, 1, 2, 128));
    EXPECT_EQ(FromHex(TakeSent().back()),
              FromHex("1d00 0700 0580 0000 01000000 7f000000 fe03ff1f 00000000 020080 0180"));

    const auto start = std::chrono::steady_clock::now();
    Deliver({Offer("0301234", "5678")});
    EXPECT_EQ(Poll(KVR_CAPIGET), "Anruf von :0301234 an:5678");
    EXPECT_EQ(Poll(KVR_CAPIGET), "");
    EXPECT_THAT(TakeSent(), ElementsAre(ToHex(FromHex("0d00 0700 0180 0000 01010000 00"))));

    EXPECT_TRUE(Eventually([&] { return Poll(KVR_CAPIGET).empty() && !Script().Sent.empty(); }));
    EXPECT_THAT(std::chrono::steady_clock::now() - start, testing::AllOf(testing::Ge(10s), testing::Lt(15s)));
    EXPECT_THAT(TakeSent(), ElementsAre(ToHex(FromHex("1300 0700 0283 0000 01010000 0100 00 00 00 00 00"))));
}

TEST_F(IsdnExports, OnePollTakesTheWholeBacklogAndGivesTheLastCall) {
    KVR_INITCAPI(0);
    TakeSent();
    TLines backlog;
    for (int call = 1; call <= 100; ++call) {
        backlog.insert(backlog.end(), {Offer("", std::to_string(call)), kDisconnectInd});
    }
    backlog.push_back(Wire("8082 01010000"));  // unknown, and no display to say so on
    const TEnvironmentScope noDisplay("QT_QPA_PLATFORM", "xcb");
    Deliver(backlog);
    EXPECT_EQ(Poll(KVR_CAPIGET), "Anruf von : an:100");
    EXPECT_EQ(TakeSent().size(), 200U);
}

TEST_F(IsdnExports, LongNumberIsCutToTheBufferAndSurvivesARestart) {
    KVR_INITCAPI(0);
    Deliver({Offer(std::string(1000, '7'), "1")});
    const int releases = Script().Releases;
    KVR_INITCAPI(0);
    EXPECT_EQ(Script().Releases, releases + 1);
    EXPECT_EQ(KVR_CAPIGET(nullptr), 0);
    EXPECT_EQ(Poll(KVR_CAPIGET), "Anruf von :" + std::string(243, '7'));
}

TEST_F(IsdnExports, HostMayExitDuringAHandOver) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto host = [&] {
        KVR_INITCAPI(0);
        Deliver({Offer("1", "2")});
        std::exit(0);
    };
    EXPECT_EXIT(host(), testing::ExitedWithCode(0), "");
}

using IsdnHost = TSandboxTest;

TEST_F(IsdnHost, IsShownABoxForAnUnknownMessage) {
    const TOutcome outcome = RunWithRobot({BuildFolder() / "tests/library/telephony/isdn_host"}, {"box"});
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    EXPECT_THAT(outcome.Boxes, ElementsAre(testing::Field(&TBox::Message, "Unbekannte Message. 32898")));
}

TEST_F(IsdnHost, AnswersTheDriverBehindAnOpenDialog) {
    EXPECT_NO_THROW(Shell((BuildFolder() / "tests/library/telephony/isdn_host").native() + " dialog"));
}

TEST(IsdnExportsWithoutDriver, StayQuiet) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TEnvironmentScope path("LD_LIBRARY_PATH", DriverFolder("no_capi_driver"));
    EXPECT_EXIT(std::exit(KVR_INITCAPI(0) != 0 || !Poll(KVR_CAPIGET).empty()), testing::ExitedWithCode(0),
                testing::IsEmpty());
}

}  // namespace
}  // namespace zep
