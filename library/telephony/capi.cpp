#include "library/telephony/capi.h"

#include <exception>
#include <utility>

#include "library/telephony/capi_loader.h"
#include "library/telephony/capi_texts.h"
#include "library/telephony/sent_messages.h"
#include "platform/scope_exit.h"

namespace zep {
namespace {

constexpr std::uint32_t kFirstController = 1;
constexpr std::uint32_t kSpeechOnly = 2;  // a CIP mask
constexpr std::chrono::milliseconds kLongestWaitBeforeRelease{4000};
constexpr std::chrono::milliseconds kLongestWaitAfterRelease{1000};

// What goes wrong in an owner's handler must not leave a call unanswered or a registration unreleased.
template <class TAction>
bool Succeeds(TAction action) {
    try {
        action();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

TCapi::TCapi(std::uint32_t maxLogicalConnection, std::uint32_t maxBDataBlocks, std::uint32_t maxBDataLen)
    : MaxLogicalConnection(maxLogicalConnection), MaxBDataBlocks(maxBDataBlocks), MaxBDataLen(maxBDataLen) {
    RegisterApplication();
}

TCapi::~TCapi() {
    if (Registered()) ReleaseApplication();
    for (int index = 0; index < Connections.Count(); ++index) AbortTransfer(Connections.Items(index));
}

void TCapi::RegisterApplication() {
    if (CapiLoadState() == TCapiLoadState::NotLoaded) LoadCapiDll();
    if (CapiLoadState() != TCapiLoadState::Loaded) {
        FLastError = kCapiLoadError + static_cast<std::uint32_t>(CapiLoadState());
        return;
    }
    const std::shared_ptr<const TCapiDriver> driver = CapiDriver();
    FLastError = driver->Register(CapiBufferSize(MaxLogicalConnection), MaxLogicalConnection, MaxBDataBlocks,
                                  MaxBDataLen, &FApplID);
    if (FLastError != 0) return;

    const TScopeExit releaseWithoutThread([&] {
        if (!FReceiveThread) driver->Release(FApplID);
    });
    const auto reset = [this] {
        // A copy, which outlives us should the handler destroy us.
        if (const auto onReset = OnReset) onReset(*this);
    };
    FReceiveThread =
        std::make_unique<TCapiCallBack>(driver, FApplID, std::bind_front(&TCapi::MessageReceived, this), reset);
    FDriver = driver;
}

void TCapi::ReleaseApplication() {
    FReceiveThread->Terminate();
    // Sent only for its confirmation, which wakes the thread. Failing that, the release itself should.
    Succeeds([&] { PutMessage(TListenReq(kFirstController, kAllCallInformation, kSpeechOnly, 0, {}, {})); });
    FReceiveThread->WaitFor(kLongestWaitBeforeRelease);
    if (const std::uint32_t info = FDriver->Release(FApplID)) FLastError = info;
    FReceiveThread->WaitFor(kLongestWaitAfterRelease);
    FReceiveThread.reset();
    FDriver.reset();
}

std::string TCapi::ErrorText() const {
    if (FLastError == 0) return {};
    if (FLastError < kCapiLoadError) return CapiInfoText(FLastError);
    return std::string(CapiLoadStateText(static_cast<TCapiLoadState>(FLastError - kCapiLoadError)));
}

bool TCapi::PutMessage(TCapiMessage&& message) {
    if (!Registered()) return false;
    message.Header.ApplID = static_cast<std::uint16_t>(FApplID);
    FLastError = FDriver->PutMessage(FApplID, message.Serialize().data());
    return FLastError == 0;
}

void TCapi::MessageReceived(std::span<const std::byte> raw) {
    std::unique_ptr<TCapiMessage> message = CreateCapiMessage(raw);
    if (!message) return;
    if (message->Header.Subcommand == kConfirmation) {
        HandleConfirmation(*message);
    } else if (message->Header.Subcommand == kIndication) {
        HandleIndication(*message);
    } else {
        return;
    }
    FreeCapiMessage(message);
}

// Gives whether the automatic follow-up is wanted.
bool TCapi::Announce(TConnection* connection, const TCapiMessage& message) const {
    bool doDefault = true;
    return !OnCapiMessage || (Succeeds([&] { OnCapiMessage(connection, message, doDefault); }) && doDefault);
}

bool TCapi::Disconnect(TConnection*& connection) {
    FLastError = 0;
    if (!Connections.Contains(connection)) return false;
    if (connection->State == TConnectionState::NoCall) return true;
    connection->Initiator = TInitiator::Local;
    if (connection->State == TConnectionState::B3Connected) return PutMessage(TDisconnectB3Req(connection->NCCI, {}));
    return PutMessage(TDisconnectReq(connection->PLCI, {}));
}

bool TCapi::RequestData(TConnection*& connection) {
    if (!Connections.Contains(connection) || !OnDataRequest || !OnDataDone) return false;
    connection->Sending = true;
    bool done = false;
    bool success = true;
    OnDataRequest(*connection, done, success);
    const bool sent = SendQueuedData(connection);
    if (done || !sent) {
        connection->Sending = false;
        OnDataDone(*connection, sent && success);
    }
    return true;
}

bool TCapi::SendQueuedData(TConnection*& connection) {
    if (!Connections.Contains(connection)) return false;
    TB3DataQueue& queue = connection->DataQueue;
    for (int index = 0; index < queue.Count(); ++index) {
        TB3DataBlock& block = queue.Items(index);
        if (block.Sent) continue;
        block.Sent = PutMessage(
            TDataB3Req(connection->NCCI, block.Data.data(), block.DataLength(), block.DataHandle, block.Flags));
        if (!block.Sent) {
            queue.Clear();
            return false;
        }
    }
    return true;
}

void TCapi::AbortTransfer(TConnection& connection) const {
    if (connection.Sending && OnDataDone) Succeeds([&] { OnDataDone(connection, false); });
}

}  // namespace zep
