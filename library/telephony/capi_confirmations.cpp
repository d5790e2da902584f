// What TCapi does about the driver's confirmations of our requests.
#include "library/telephony/capi.h"
#include "library/telephony/sent_messages.h"

namespace zep {
namespace {

using enum TCommandWord;

constexpr std::uint16_t kLastHint = 0x00FF;  // up to here an Info tells of a success

// Read by its place, as it counts even in confirmations that we do not know.
std::uint16_t InfoOf(const TCapiMessage& confirmation) {
    if (confirmation.Header.GetCommandWord() == DataB3Conf) return confirmation.As<TDataB3Conf>().Info;
    constexpr std::size_t kInfoOffset = sizeof(std::uint32_t);
    const std::span<const std::byte> parameters = confirmation.Parameters();
    if (parameters.size() < kInfoOffset + sizeof(std::uint16_t)) return 0;
    return LoadLittleEndian<std::uint16_t>(&parameters[kInfoOffset]);
}

}  // namespace

void TCapi::HandleConfirmation(const TCapiMessage& message) {
    const std::uint16_t info = InfoOf(message);
    FLastError = info > kLastHint ? info : 0;
    switch (message.Header.GetCommandWord()) {
        case ConnectConf: return Handle(message.As<TConnectConf>());
        case ConnectB3Conf: return Handle(message.As<TConnectB3Conf>());
        case DisconnectB3Conf: return Handle(message.As<TDisconnectB3Conf>());
        case DataB3Conf: return Handle(message.As<TDataB3Conf>());
        case AlertConf:
        case DisconnectConf: return Handle(message.As<TDisconnectConf>());
        case ListenConf: Announce(nullptr, message); return;
        default: return;
    }
}

void TCapi::Handle(const TConnectConf& message) {
    TConnection* connection = Connections.FindById(message.Header.MessageNumber);
    if (!connection) return;
    const bool failed = message.Info > kLastHint;
    connection->State = failed ? TConnectionState::NoCall : TConnectionState::Offered;
    if (!failed) connection->SetPLCI(message.PLCI);
    Announce(connection, message);
    if (failed) Connections.Remove(connection);
}

void TCapi::Handle(const TConnectB3Conf& message) {
    TConnection* connection = Connections.FindByPLCI(PLCIOf(message.NCCI));
    if (!connection) return;
    if (message.Info > kLastHint) {
        PutMessage(TDisconnectReq(connection->PLCI, {}));
        FLastError = message.Info;  // lest the owner take the request's success for the link's
    } else {
        connection->State = TConnectionState::B3Connecting;
        connection->NCCI = message.NCCI;
    }
    Announce(connection, message);
}

void TCapi::Handle(const TDisconnectB3Conf& message) {
    TConnection* connection = Connections.FindByNCCI(message.NCCI);
    if (!connection) return;
    connection->State = TConnectionState::B3DisconnectConfirmed;
    Announce(connection, message);
}

void TCapi::Handle(const TDataB3Conf& message) {
    TConnection* connection = Connections.FindByNCCI(message.NCCI);
    if (!connection || !Announce(connection, message)) return;
    connection->DataQueue.RemoveByHandle(message.DataHandle);
    if (connection->Sending && connection->DataQueue.Count() == 0) RequestData(connection);
}

void TCapi::Handle(const TDisconnectConf& message) { Announce(Connections.FindByPLCI(message.PLCI), message); }

}  // namespace zep
