#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "library/telephony/connections.h"
#include "library/telephony/receive_thread.h"
#include "library/telephony/received_messages.h"

namespace zep {

class TCapi;

// The connection is none for a message that belongs to no known call. A handler must not destroy the TCapi; clearing
// `doDefault` vetoes the automatic follow-up, though never an answer that the standard demands.
using TCapiMessageEvent = std::function<void(TConnection* connection, const TCapiMessage& message, bool& doDefault)>;
using TCapiDataRequestEvent = std::function<void(TConnection& connection, bool& done, bool& success)>;
using TCapiDataDoneEvent = std::function<void(TConnection& connection, bool success)>;

// A LastError from here on is this plus a load state.
constexpr std::uint32_t kCapiLoadError = 0x9000;

// One registration with the ISDN driver, for as long as it lives. It keeps the table of calls, answers indications
// and follows up confirmations. Everything, the events included, runs on the main thread, driven by the message
// loop. The driver's failures are never raised: they are in LastError.
class TCapi {
public:
    TCapi(std::uint32_t maxLogicalConnection, std::uint32_t maxBDataBlocks, std::uint32_t maxBDataLen);
    TCapi(const TCapi&) = delete;
    TCapi& operator=(const TCapi&) = delete;
    ~TCapi();

    bool Registered() const { return FDriver != nullptr; }

    // 0, an info value, a disconnect reason or a load error; each message sent or received sets it anew.
    std::uint32_t LastError() const { return FLastError; }
    std::string ErrorText() const;

    bool PutMessage(TCapiMessage&& message);

    // Starts to clear a call. Like RequestData, it gives false for a stale reference and clears it.
    bool Disconnect(TConnection*& connection);

    // Asks OnDataRequest for blocks and sends them, and does so again whenever all are confirmed, until it is done.
    bool RequestData(TConnection*& connection);

    const std::uint32_t MaxLogicalConnection;
    const std::uint32_t MaxBDataBlocks;
    const std::uint32_t MaxBDataLen;
    TConnections Connections;

    TCapiMessageEvent OnCapiMessage;
    TCapiDataRequestEvent OnDataRequest;
    TCapiDataDoneEvent OnDataDone;
    std::function<void(TCapi& sender)> OnReset;  // the last call has ended; this handler may destroy the sender

private:
    void RegisterApplication();
    void ReleaseApplication();
    void MessageReceived(std::span<const std::byte> raw);
    bool Announce(TConnection* connection, const TCapiMessage& message) const;
    bool SendQueuedData(TConnection*& connection);
    void AbortTransfer(TConnection& connection) const;

    // capi_indications.cpp
    void HandleIndication(const TCapiMessage& message);
    void Handle(const TConnectInd& message);
    void Handle(const TConnectActiveInd& message);
    void Handle(const TConnectB3Ind& message);
    void Handle(const TConnectB3ActiveInd& message);
    void Handle(const TDataB3Ind& message);
    void Handle(const TDisconnectB3Ind& message);
    void Handle(const TDisconnectInd& message);
    void Handle(const TInfoInd& message);

    // capi_confirmations.cpp
    void HandleConfirmation(const TCapiMessage& message);
    void Handle(const TConnectConf& message);
    void Handle(const TConnectB3Conf& message);
    void Handle(const TDisconnectB3Conf& message);
    void Handle(const TDataB3Conf& message);
    void Handle(const TDisconnectConf& message);

    std::shared_ptr<const TCapiDriver> FDriver;  // none unless registered
    std::uint32_t FApplID = 0;
    std::uint32_t FLastError = 0;
    std::unique_ptr<TCapiCallBack> FReceiveThread;
};

}  // namespace zep
