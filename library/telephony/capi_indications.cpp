// What TCapi does about the driver's indications. One for a call that we do not know is ignored, except INFO_IND.
#include "library/telephony/capi.h"
#include "library/telephony/sent_messages.h"

namespace zep {

void TCapi::HandleIndication(const TCapiMessage& message) {
    using enum TCommandWord;
    FLastError = 0;
    switch (message.Header.GetCommandWord()) {
        case ConnectInd: return Handle(message.As<TConnectInd>());
        case ConnectActiveInd: return Handle(message.As<TConnectActiveInd>());
        case ConnectB3Ind: return Handle(message.As<TConnectB3Ind>());
        case ConnectB3ActiveInd: return Handle(message.As<TConnectB3ActiveInd>());
        case DataB3Ind: return Handle(message.As<TDataB3Ind>());
        case DisconnectB3Ind: return Handle(message.As<TDisconnectB3Ind>());
        case DisconnectInd: return Handle(message.As<TDisconnectInd>());
        case InfoInd: return Handle(message.As<TInfoInd>());
        default: return;
    }
}

// Whether and when to answer the call is up to the owner.
void TCapi::Handle(const TConnectInd& message) {
    TConnection& connection = Connections.Add();
    connection.Direction = TDirection::Incoming;
    connection.State = TConnectionState::Offered;
    connection.SetPLCI(message.PLCI);
    Announce(&connection, message);
}

void TCapi::Handle(const TConnectActiveInd& message) {
    TConnection* connection = Connections.FindByPLCI(message.PLCI);
    if (!connection) return;
    connection->State = TConnectionState::Connected;
    const bool doDefault = Announce(connection, message);
    PutMessage(TConnectActiveResp(message.PLCI));
    if (doDefault && connection->Direction == TDirection::Outgoing) PutMessage(TConnectB3Req(message.PLCI, {}));
}

void TCapi::Handle(const TConnectB3Ind& message) {
    TConnection* connection = Connections.FindByPLCI(PLCIOf(message.NCCI));
    if (!connection) return;
    connection->State = TConnectionState::B3Connecting;
    connection->NCCI = message.NCCI;
    if (Announce(connection, message)) PutMessage(TConnectB3Resp(message.NCCI, kAcceptCall, {}));
}

void TCapi::Handle(const TConnectB3ActiveInd& message) {
    TConnection* connection = Connections.FindByNCCI(message.NCCI);
    if (!connection) return;
    connection->State = TConnectionState::B3Connected;
    if (Announce(connection, message)) PutMessage(TConnectB3ActiveResp(message.NCCI));
}

void TCapi::Handle(const TDataB3Ind& message) {
    TConnection* connection = Connections.FindByNCCI(message.NCCI);
    if (connection && Announce(connection, message)) PutMessage(TDataB3Resp(connection->NCCI, message.DataHandle));
}

void TCapi::Handle(const TDisconnectB3Ind& message) {
    TConnection* connection = Connections.FindByNCCI(message.NCCI);
    if (!connection) return;
    connection->State = TConnectionState::B3Disconnected;
    if (connection->Initiator == TInitiator::Nobody) connection->Initiator = TInitiator::Remote;
    const bool doDefault = Announce(connection, message);
    PutMessage(TDisconnectB3Resp(message.NCCI));
    if (doDefault && connection->Initiator == TInitiator::Local) PutMessage(TDisconnectReq(connection->PLCI, {}));
}

void TCapi::Handle(const TDisconnectInd& message) {
    TConnection* connection = Connections.FindByPLCI(message.PLCI);
    if (!connection) return;
    connection->State = TConnectionState::NoCall;
    FLastError = message.Reason;
    Announce(connection, message);
    AbortTransfer(*connection);
    Connections.Remove(connection);
    PutMessage(TDisconnectResp(message.PLCI));
    if (OnReset && Connections.Count() == 0) FReceiveThread->SetResetPending();
}

void TCapi::Handle(const TInfoInd& message) {
    Announce(Connections.FindByPLCI(message.PLCI), message);
    PutMessage(TInfoResp(message.PLCI));
}

}  // namespace zep
