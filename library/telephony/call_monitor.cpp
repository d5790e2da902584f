#include "library/telephony/call_monitor.h"

#include "library/telephony/capi_texts.h"
#include "library/telephony/sent_messages.h"

namespace zep {
namespace {

constexpr std::uint32_t kLogicalConnections = 1;
constexpr std::uint32_t kDataBlocks = 2;
constexpr std::uint32_t kDataBlockLength = 128;

constexpr std::uint32_t kEveryService = 0x1FFF03FE;  // the CIP values 1 to 9 and 16 to 28
constexpr std::uint8_t kUnknownNumberType = 0;
constexpr std::uint8_t kPresentationAllowed = 0x80;
constexpr std::uint8_t kNsapSubAddress = 0x80;

// Bits as they come, on all three layers: what a telephone call needs.
TStruct TransparentProtocol() { return TBProtocol(/*b1=*/1, /*b2=*/1, /*b3=*/0, {}, {}, {}); }

}  // namespace

bool TCapiAnrufMonitor::Start(std::uint32_t controller, std::int32_t rejectTimeOut) {
    FError = 0;
    Stop();
    FController = controller;
    FRejectTimeOut = rejectTimeOut;
    FCapi = std::make_unique<TCapi>(kLogicalConnections, kDataBlocks, kDataBlockLength);
    UpdateError();
    if (FError != 0) {
        Stop();
        return false;
    }
    const bool isListening = Listen();
    if (!isListening) {
        UpdateError();
        Stop();
    }
    DoStateChange(false, isListening);
    return isListening;
}

void TCapiAnrufMonitor::Stop() {
    StopCountDown();
    FPendingCall = nullptr;
    FCapi.reset();
}

bool TCapiAnrufMonitor::Listen() {
    FCapi->OnCapiMessage = std::bind_front(&TCapiAnrufMonitor::CapiMessage, this);
    FCapi->OnReset = [this](TCapi&) { CapiReset(); };
    return FCapi->PutMessage(TListenReq(FController, kAllCallInformation, kEveryService, 0,
                                        TCallingPartyNumber(kUnknownNumberType, kPresentationAllowed, ""),
                                        TCallingPartySubAddress(kNsapSubAddress, "")));
}

void TCapiAnrufMonitor::CapiMessage(TConnection* connection, const TCapiMessage& message, bool& doDefault) {
    using enum TCommandWord;
    UpdateError();
    switch (message.Header.GetCommandWord()) {
        case ConnectInd: return CallOffered(*connection, message.As<TConnectInd>());
        case DisconnectInd: return CallEnded();
        case ListenConf: return DoStateChange(false, true);
        case ConnectB3Ind: doDefault = false; return RefuseDataLink(connection);
        default: return;
    }
}

void TCapiAnrufMonitor::CapiReset() {
    if (OnDoResetCapi) OnDoResetCapi(*this);
}

void TCapiAnrufMonitor::CallOffered(TConnection& call, const TConnectInd& offer) {
    FPendingCall = &call;
    const bool letRing = !NoDisturbMode && FRejectTimeOut >= 1;
    if (letRing) {
        FRejectCountDown = FRejectTimeOut;
        FRejectTimer.emplace(std::chrono::seconds(1), [this] { RejectTimerTick(); });
        FCapi->PutMessage(TAlertReq(call.PLCI, {}));
    } else {
        AnswerCall(NoDisturbMode ? kAcceptCall : kIgnoreCall);
    }
    DoStateChange(letRing, false);
    if (OnIncomingCall) {
        OnIncomingCall(offer.CallingPartyNumber.Digits, offer.CalledPartyNumber.Digits, offer.CipValue,
                       CipValueText(offer.CipValue));
    }
}

void TCapiAnrufMonitor::CallEnded() {
    StopCountDown();
    FPendingCall = nullptr;
    DoStateChange(false, true);
}

void TCapiAnrufMonitor::RefuseDataLink(TConnection* call) {
    FCapi->PutMessage(TConnectB3Resp(call->NCCI, kRejectCall, {}));
    FCapi->Disconnect(call);
    DoStateChange(false, false);
}

void TCapiAnrufMonitor::AnswerCall(std::uint16_t reject) {
    if (!FCapi || !FCapi->Connections.Contains(FPendingCall)) return;
    if (FPendingCall->State != TConnectionState::Offered) return;
    DoStateChange(false, false);
    StopCountDown();
    const TStruct protocol = reject == kAcceptCall ? TransparentProtocol() : TStruct();
    FCapi->PutMessage(TConnectResp(FPendingCall->PLCI, reject, protocol, {}, {}, {}, {}));
}

void TCapiAnrufMonitor::RejectTimerTick() {
    if (--FRejectCountDown <= 0) AnswerCall(kIgnoreCall);
}

void TCapiAnrufMonitor::StopCountDown() {
    FRejectCountDown = 0;
    FRejectTimer.reset();
}

void TCapiAnrufMonitor::UpdateError() {
    if (!FCapi) return;
    FError = FCapi->LastError();
    FErrorString = FCapi->ErrorText();
    if (FErrorString.empty()) FErrorString = "OK";
}

void TCapiAnrufMonitor::DoStateChange(bool userCanReject, bool userCanChangeNoDisturbMode) const {
    if (OnStateChange) OnStateChange(userCanReject, userCanChangeNoDisturbMode);
}

TMyCapi::TMyCapi() {
    OnIncomingCall = [this](const std::string& calling, const std::string& called, std::uint16_t, std::string_view) {
        IncomingCall(calling, called);
    };
}

void TMyCapi::IncomingCall(const std::string& callingPartyNumber, const std::string& calledPartyNumber) {
    CallText = "Anruf von :" + callingPartyNumber + " an:" + calledPartyNumber;
}

}  // namespace zep
