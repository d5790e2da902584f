#include "library/telephony/capi.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "library/telephony/capi_loader.h"
#include "platform/message_loop.h"
#include "platform/scope_exit.h"
#include "platform/text.h"
#include "tests/library/telephony/driver_fixture.h"
#include "tests/support/eventually.h"

namespace zep {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using TClock = std::chrono::steady_clock;
using enum TConnectionState;

// The call is 0x0101, and its data link 0x00010101.
const std::string kConnectActiveInd = Wire("0382 01010000 00 00 00");
const std::string kConnectB3Ind = Wire("8282 01010100 00");
const std::string kConnectB3ActiveInd = Wire("8382 01010100 00");
const std::string kDataB3Ind = Wire("8682 01010100 00000000 1000 0500 0000");
const std::string kDisconnectB3Ind = Wire("8482 01010100 0000 00");
const std::string kInfoInd = Wire("0882 01010000 0800 0190");

const std::string kConnectActiveResp = Wire("0383 01010000");
const std::string kDisconnectB3Resp = Wire("8483 01010100");
const std::string kDisconnectReq = Wire("0480 01010000 00");
const std::string kDisconnectResp = Wire("0483 01010000");
const std::string kInfoResp = Wire("0883 01010000");

class Capi : public TDriverTest {
protected:
    Capi() {
        Application->OnCapiMessage = [this](TConnection*, const TCapiMessage& message, bool&) {
            EXPECT_EQ(std::this_thread::get_id(), FMainThread);
            Events.push_back(
                Format("%04x %x", static_cast<unsigned>(message.Header.GetCommandWord()), Application->LastError()));
        };
    }

    TConnection* LinkedCall() {
        Receive({Offer("1", "2"), kConnectActiveInd, kConnectB3Ind, kConnectB3ActiveInd});
        return Application->Connections.FindByPLCI(0x0101);
    }

    TLines Events;  // command word and LastError
    std::optional<TCapi> Application{std::in_place, 1, 2, 128};

private:
    std::thread::id FMainThread = std::this_thread::get_id();
};

TEST_F(Capi, IncomingCallWalksThroughTheStates) {
    const std::tuple<std::string, TConnectionState, TLines> steps[] = {
        {Offer("1", "2"), Offered, {}},
        {kInfoInd, Offered, {kInfoResp}},
        {kConnectActiveInd, Connected, {kConnectActiveResp}},
        {kConnectB3Ind, B3Connecting, {Wire("8283 01010100 0000 00")}},
        {kConnectB3ActiveInd, B3Connected, {Wire("8383 01010100")}},
        {kDataB3Ind, B3Connected, {Wire("8683 01010100 0500")}},
        {kDisconnectB3Ind, B3Disconnected, {kDisconnectB3Resp}},
    };
    for (const auto& [message, state, answers] : steps) {
        EXPECT_EQ(Receive({message}), answers) << message;
        EXPECT_EQ(Application->Connections.Items(0).State, state) << message;
    }
    EXPECT_EQ(Application->Connections.Items(0).Initiator, TInitiator::Remote);
    EXPECT_EQ(Application->Connections.Items(0).Controller, 1U);

    EXPECT_THAT(Receive({kDisconnectInd}), ElementsAre(kDisconnectResp));
    EXPECT_EQ(Application->Connections.Count(), 0);
    EXPECT_THAT(Events, ElementsAre("0282 0", "0882 0", "0382 0", "8282 0", "8382 0", "8682 0", "8482 0", "0482 3490"));
    EXPECT_EQ(Application->ErrorText(), "");
}

TEST_F(Capi, OutgoingCallIsLinkedAndClearedFromOurSide) {
    TConnection* call = &Application->Connections.Add();
    call->Direction = TDirection::Outgoing;
    EXPECT_THAT(Receive({Wire("0281 01010000 0100", call->Id), kConnectActiveInd}),
                ElementsAre(kConnectActiveResp, Wire("8280 01010000 00")));
    Receive({Wire("8281 01010100 0000"), kConnectB3ActiveInd});

    EXPECT_TRUE(Application->Disconnect(call));
    EXPECT_THAT(Receive({Wire("8481 01010100 0000")}), ElementsAre(Wire("8480 01010100 00")));
    EXPECT_EQ(call->State, B3DisconnectConfirmed);
    EXPECT_THAT(Receive({kDisconnectB3Ind, kDisconnectInd}),
                ElementsAre(kDisconnectB3Resp, kDisconnectReq, kDisconnectResp));
    EXPECT_FALSE(Application->Disconnect(call));
    EXPECT_EQ(call, nullptr);
}

TEST_F(Capi, FailedConfirmationsAreReportedAndClearTheCall) {
    const int id = Application->Connections.Add().Id;
    Receive({Wire("0281 01010000 0120", id)});
    EXPECT_EQ(Application->Connections.Count(), 0);

    EXPECT_THAT(
        Receive({Offer("1", "2"), Wire("8281 01010100 0420"), Wire("0181 01010000 ff00"), Wire("0481 01090000 0220")}),
        ElementsAre(kDisconnectReq));
    EXPECT_THAT(Events, ElementsAre("0281 2001", "0282 0", "8281 2004", "0181 0", "0481 2002"));
    EXPECT_EQ(Application->ErrorText(), "illegal Controller/PLCI/NCCI ($2002)");
}

TEST_F(Capi, NeitherAVetoNorAnExceptionStopsTheAnswersThatAreDue) {
    const TCapiMessageEvent handlers[] = {
        [](TConnection*, const TCapiMessage&, bool& doDefault) { doDefault = false; },
        [](TConnection*, const TCapiMessage&, bool&) { throw std::runtime_error("from the owner"); }};
    for (const TCapiMessageEvent& handler : handlers) {
        Application->OnCapiMessage = handler;
        EXPECT_THAT(Receive({Offer("1", "2"), kConnectActiveInd, kConnectB3Ind, kConnectB3ActiveInd, kDataB3Ind,
                             kInfoInd, kDisconnectB3Ind, kDisconnectInd}),
                    ElementsAre(kConnectActiveResp, kInfoResp, kDisconnectB3Resp, kDisconnectResp));
    }
}

TEST_F(Capi, StrayAndDamagedMessagesArePassedOver) {
    static TLines notices;
    ShowCapiNotice = [](const std::string& text) { notices.push_back(text); };
    const TScopeExit restore([] { ShowCapiNotice = nullptr; });

    EXPECT_THAT(Receive({kConnectActiveInd, kConnectB3Ind, kConnectB3ActiveInd, kDataB3Ind, kDisconnectB3Ind,
                         kDisconnectInd, Wire("0281 01010000 0000", 9), Wire("8281 01010100 0120"),
                         Wire("8481 01010100 0000"), Wire("8681 01010100 0100 0000"), "0200", Wire("0282 01010000"),
                         Wire("8082 01010000"), Wire("8081"), Wire("8080 01010000"), kInfoInd}),
                ElementsAre(kInfoResp));
    EXPECT_THAT(Events, ElementsAre("0882 0"));
    EXPECT_THAT(std::exchange(notices, {}), ElementsAre("Unbekannte Message. 32898", "Unbekannte Message. 32897"));
}

TEST_F(Capi, ResetFollowsTheLastCallBeforeTheNextMessage) {
    Application->OnReset = [&](TCapi&) { Events.emplace_back("reset"); };
    Receive({Offer("1", "2"), Offer("1", "2", "01020000"), kDisconnectInd, Wire("0482 01020000 0000"), kInfoInd});
    EXPECT_THAT(Events, ElementsAre("0282 0", "0282 0", "0482 3490", "0482 0", "reset", "0882 0"));
}

TEST_F(Capi, DataIsRequestedAnewWhenAllIsConfirmed) {
    TConnection* call = LinkedCall();
    EXPECT_FALSE(Application->RequestData(call));
    std::uint16_t handle = 0x2000;  // would be an error if it were taken for the Info
    std::vector<bool> outcomes;
    Application->OnDataDone = [&](TConnection&, bool success) { outcomes.push_back(success); };
    Application->OnDataRequest = [&](TConnection& connection, bool& done, bool&) {
        for (int block = 0; block < 2; ++block) connection.DataQueue.Add({++handle, FromHex("aabbcc"), 4});
        done = handle == 0x2004;
    };

    EXPECT_TRUE(Application->RequestData(call));
    const std::byte* data = call->DataQueue.Items(0).Data.data();
    EXPECT_THAT(TakeSent(),
                ElementsAre(Wire("8680 01010100 00000000 0300 0120 0400" + ToHex(std::as_bytes(std::span(&data, 1)))),
                            testing::_));
    EXPECT_THAT(Receive({Wire("8681 01010100 0120 0000"), Wire("8681 01010100 0920 0000")}), IsEmpty());
    EXPECT_EQ(Events.back(), "8681 0");
    EXPECT_THAT(Receive({Wire("8681 01010100 0220 0000")}), testing::SizeIs(2));
    EXPECT_THAT(outcomes, ElementsAre(true));

    ChangeScript([](TScript& script) { script.NextPutResult = 0x1103; });
    Application->RequestData(call);
    EXPECT_EQ(call->DataQueue.Count(), 0);

    Application->RequestData(call);
    Receive({kDisconnectInd});
    call = LinkedCall();
    Application->RequestData(call);
    Application.reset();
    EXPECT_THAT(outcomes, ElementsAre(true, false, false, false)) << "done, refused, hung up, released";
}

TEST_F(Capi, ReleaseDoesNotWaitForAHandOverThatNobodyTakes) {
    Deliver({Offer("1", "2"), kInfoInd});
    const auto start = TClock::now();
    Application.reset();
    EXPECT_LT(TClock::now() - start, 3s);

    RunPendingMessages();
    EXPECT_THAT(Events, IsEmpty());
    EXPECT_THAT(TakeSent(), ElementsAre(Wire("0580 01000000 7f000000 02000000 00000000 00 00")));
    EXPECT_EQ(Script().Releases, 1);
}

TEST_F(Capi, ReleaseOutlivesADriverThatHoldsTheThread) {
    ChangeScript([](TScript& script) { script.Hangs = true; });
    AwaitScript([](const TScript& script) { return script.Waits > 0; });
    Application.reset();
    EXPECT_EQ(Script().Releases, 1);

    const std::shared_ptr<const TCapiDriver> driver = CapiDriver();
    const long holders = driver.use_count();
    ChangeScript([](TScript& script) { script.Hangs = false; });
    EXPECT_TRUE(Eventually([&] { return driver.use_count() == holders - 1; })) << "the thread lets go when it ends";
}

TEST_F(Capi, FailingDriverIsAskedAtLeisure) {
    const auto start = TClock::now();
    ChangeScript([](TScript& script) { script.WaitResult = 0x1108; });
    AwaitScript([](const TScript& script) { return script.Waits >= 6; });
    EXPECT_GT(TClock::now() - start, 100ms);

    ChangeScript([](TScript& script) { script.WaitResult = 0; });
    EXPECT_THAT(Receive({kInfoInd}), ElementsAre(kInfoResp));
}

}  // namespace
}  // namespace zep
