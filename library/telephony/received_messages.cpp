#include "library/telephony/received_messages.h"

namespace zep {
namespace {

std::unique_ptr<TCapiMessage> Parse(std::span<const std::byte> raw) {
    using enum TCommandWord;
    switch (TCapiMessageHeader::CreateFrom(raw).GetCommandWord()) {
        case ListenConf: return std::make_unique<TListenConf>(raw);
        case ConnectConf: return std::make_unique<TConnectConf>(raw);
        case ConnectB3Conf: return std::make_unique<TConnectB3Conf>(raw);
        case DataB3Conf: return std::make_unique<TDataB3Conf>(raw);
        case DisconnectB3Conf: return std::make_unique<TDisconnectB3Conf>(raw);
        case DisconnectConf: return std::make_unique<TDisconnectConf>(raw);
        case AlertConf: return std::make_unique<TAlertConf>(raw);
        case ConnectInd: return std::make_unique<TConnectInd>(raw);
        case ConnectActiveInd: return std::make_unique<TConnectActiveInd>(raw);
        case ConnectB3Ind: return std::make_unique<TConnectB3Ind>(raw);
        case ConnectB3ActiveInd: return std::make_unique<TConnectB3ActiveInd>(raw);
        case DataB3Ind: return std::make_unique<TDataB3Ind>(raw);
        case DisconnectB3Ind: return std::make_unique<TDisconnectB3Ind>(raw);
        case DisconnectInd: return std::make_unique<TDisconnectInd>(raw);
        case InfoInd: return std::make_unique<TInfoInd>(raw);
        default: return std::make_unique<TCapiMessage>(raw);
    }
}

}  // namespace

std::unique_ptr<TCapiMessage> CreateCapiMessage(std::span<const std::byte> raw) {
    try {
        return Parse(raw);
    } catch (const ECapiTruncated&) {
        return nullptr;
    }
}

void FreeCapiMessage(std::unique_ptr<TCapiMessage>& message) {
    if (!message) return;
    if (const TCommandWord word = message->Header.GetCommandWord(); !IsKnown(word) && ShowCapiNotice) {
        ShowCapiNotice("Unbekannte Message. " + std::to_string(static_cast<unsigned>(word)));
    }
    message.reset();
}

}  // namespace zep
