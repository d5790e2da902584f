#include "library/telephony/call_monitor.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/message_loop.h"
#include "platform/text.h"
#include "tests/library/telephony/driver_fixture.h"

namespace zep {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class CallMonitor : public TDriverTest {
protected:
    CallMonitor() {
        Monitor.OnStateChange = [this](bool canReject, bool canChangeMode) {
            FEvents.push_back(Format("state %d %d", canReject, canChangeMode));
        };
        Monitor.OnIncomingCall = [this](const auto& calling, const auto& called, int cip, std::string_view service) {
            FEvents.push_back(calling + " to " + called + Format(" %d ", cip) + std::string(service));
        };
    }

    void StartListening(int rejectTimeOut) {
        ASSERT_TRUE(Monitor.Start(1, rejectTimeOut));
        Receive({});
        EXPECT_THAT(TakeEvents(), ElementsAre("state 0 1", "state 0 1")) << "the start and its confirmation";
    }

    // Lets a count-down of one second fall due without turning the loop.
    static void MissASecond() { std::this_thread::sleep_for(1100ms); }

    TLines TakeEvents() { return std::exchange(FEvents, {}); }

    TCapiAnrufMonitor Monitor;

private:
    TLines FEvents;
};

TEST_F(CallMonitor, NoDisturbTakesTheCallAndClearsItAtTheDataLink) {
    Monitor.NoDisturbMode = true;
    StartListening(10);

    EXPECT_THAT(Receive({Offer("0301", "55")}),
                ElementsAre(Wire("0283 01010000 0000 09 0100 0100 0000 000000 00000000")));
    EXPECT_THAT(TakeEvents(), ElementsAre("state 0 0", "state 0 0", "0301 to 55 16 telephony"));

    EXPECT_THAT(Receive({Wire("0382 01010000 00 00 00"), Wire("8282 01010100 00")}),
                ElementsAre(Wire("0383 01010000"), Wire("8283 01010100 0200 00"), Wire("0480 01010000 00")));
    EXPECT_THAT(Receive({kDisconnectInd}), ElementsAre(Wire("0483 01010000")));
    EXPECT_THAT(TakeEvents(), ElementsAre("state 0 0", "state 0 1"));
    EXPECT_EQ(Monitor.ErrorString(), "Normal call clearing ($3490)");
}

TEST_F(CallMonitor, WithoutATimeOutTheCallIsIgnoredAtOnce) {
    StartListening(0);
    EXPECT_THAT(Receive({Offer("", "55")}), ElementsAre(Wire("0283 01010000 0100 00 00000000")));
    EXPECT_THAT(TakeEvents(), ElementsAre("state 0 0", "state 0 0", " to 55 16 telephony"));
}

TEST_F(CallMonitor, SecondCallTakesOverAndOnePollMakesUpForAllTicks) {
    StartListening(2);
    EXPECT_THAT(Receive({Offer("1", "55")}), ElementsAre(Wire("0180 01010000 00")));
    MissASecond();
    EXPECT_THAT(Receive({Offer("2", "55", "01020000")}), ElementsAre(Wire("0180 01020000 00")));
    EXPECT_THAT(TakeEvents(), ElementsAre("state 1 0", "1 to 55 16 telephony", "state 1 0", "2 to 55 16 telephony"));

    MissASecond();
    MissASecond();
    RunPendingMessages();
    EXPECT_THAT(TakeSent(), ElementsAre(Wire("0283 01020000 0100 00 00000000")));
    EXPECT_THAT(TakeEvents(), ElementsAre("state 0 0"));
}

TEST_F(CallMonitor, CallThatIsGoneOrConnectedGetsNoAnswerAtTheTimeOut) {
    const std::pair<std::string, TLines> cases[] = {
        {kDisconnectInd, {Wire("0483 01010000")}},
        {Wire("0382 01010000 00 00 00"), {Wire("0383 01010000")}},
        {Wire("0281 01010000 0120", /*messageNumber=*/1), {}},  // frees the call behind the monitor's back
    };
    for (const auto& [message, answers] : cases) {
        StartListening(1);
        Receive({Offer("1", "55")});
        MissASecond();
        EXPECT_EQ(Receive({message}), answers);
        TakeEvents();
    }
}

TEST_F(CallMonitor, ResetHandlerMayStartAnew) {
    Monitor.OnDoResetCapi = [](TCapiAnrufMonitor& sender) { sender.Start(2, 5); };
    StartListening(10);
    EXPECT_EQ(Receive({Offer("1", "55"), kDisconnectInd}).back(),
              Wire("0580 02000000 7f000000 fe03ff1f 00000000 020080 0180"));
    EXPECT_EQ(Script().Releases, 1);
    EXPECT_THAT(Receive({Offer("2", "55")}), ElementsAre(Wire("0180 01010000 00")));
}

TEST_F(CallMonitor, RefusedStartLeavesItStopped) {
    ChangeScript([](TScript& script) { script.RegisterResult = 0x1001; });
    EXPECT_FALSE(Monitor.Start(1, 10));
    EXPECT_EQ(Monitor.ErrorString(), "too many applications ($1001)");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_EQ(Script().Releases, 0);

    ChangeScript([](TScript& script) {
        script.RegisterResult = 0;
        script.NextPutResult = 0x1103;
    });
    EXPECT_FALSE(Monitor.Start(1, 10));
    EXPECT_EQ(Monitor.Error(), 0x1103U);
    EXPECT_THAT(TakeEvents(), ElementsAre("state 0 0"));
    EXPECT_EQ(Script().Releases, 1);
}

}  // namespace
}  // namespace zep
