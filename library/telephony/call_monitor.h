#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "library/telephony/capi.h"
#include "platform/timer.h"

namespace zep {

using TCapiAnrufNotification =
    std::function<void(const std::string& callingPartyNumber, const std::string& calledPartyNumber,
                       std::uint16_t cipValue, std::string_view cipValueString)>;
using TStateChange = std::function<void(bool bUserCanReject, bool bUserCanCangeNoDisturbMode)>;

// Watches one ISDN controller and reports each call that is offered. It lets the call ring for RejectTimeOut
// seconds and then ignores it. In no-disturb mode it takes the call instead and clears it as soon as a data link is
// offered, which silences the telephones. It works while the message loop turns.
class TCapiAnrufMonitor {
public:
    // Ends an earlier registration first. Gives true when the monitor is listening.
    bool Start(std::uint32_t controller, std::int32_t rejectTimeOut);
    void Stop();

    std::uint32_t Controller() const { return FController; }
    std::int32_t RejectTimeOut() const { return FRejectTimeOut; }

    // As of the start or of the last message received.
    std::uint32_t Error() const { return FError; }
    const std::string& ErrorString() const { return FErrorString; }

    bool NoDisturbMode = false;

    TCapiAnrufNotification OnIncomingCall;
    TStateChange OnStateChange;

    // The last call has ended. This is the one event whose handler may start or stop the monitor.
    std::function<void(TCapiAnrufMonitor& sender)> OnDoResetCapi;

private:
    bool Listen();
    void CapiMessage(TConnection* connection, const TCapiMessage& message, bool& doDefault);
    void CapiReset();
    void CallOffered(TConnection& call, const TConnectInd& offer);
    void CallEnded();
    void RefuseDataLink(TConnection* call);
    void AnswerCall(std::uint16_t reject);
    void RejectTimerTick();
    void StopCountDown();
    void UpdateError();
    void DoStateChange(bool userCanReject, bool userCanChangeNoDisturbMode) const;

    std::uint32_t FController = 1;
    std::int32_t FRejectTimeOut = 0;
    std::uint32_t FError = 0;
    std::string FErrorString;
    std::unique_ptr<TCapi> FCapi;         // none while stopped
    TConnection* FPendingCall = nullptr;  // the call last offered, until a call ends
    std::int32_t FRejectCountDown = 0;    // seconds
    std::optional<TTimer> FRejectTimer;
};

// The library's monitor: it keeps the last call as a text until the host fetches it.
class TMyCapi final : public TCapiAnrufMonitor {
public:
    TMyCapi();

    std::string CallText;

private:
    void IncomingCall(const std::string& callingPartyNumber, const std::string& calledPartyNumber);
};

}  // namespace zep
