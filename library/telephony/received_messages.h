// The confirmations and indications that the driver sends. Members are read as they are initialised, so the order
// of their declarations is the order on the wire.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "library/telephony/capi_message.h"

namespace zep {

// Parses any bytes at all. Gives the class below that belongs to the command word, a plain TCapiMessage for any
// other word, and none for a message that is too short for its length or its parameters.
std::unique_ptr<TCapiMessage> CreateCapiMessage(std::span<const std::byte> raw);

// Frees a message that has been handled; one with an unknown command word is first reported to the user.
void FreeCapiMessage(std::unique_ptr<TCapiMessage>& message);

// Shows that report in a message box. The library fills it in, as nothing here knows a window.
inline void (*ShowCapiNotice)(const std::string& text) = nullptr;

struct TListenConf final : TCapiMessage {
    using TCapiMessage::TCapiMessage;
    const std::uint32_t Controller = ReadDword();
    const std::uint16_t Info = ReadWord();
};

struct TConnectConf final : TCapiMessage {
    using TCapiMessage::TCapiMessage;
    const std::uint32_t PLCI = ReadDword();
    const std::uint16_t Info = ReadWord();
};

struct TConnectB3Conf final : TCapiMessage {
    using TCapiMessage::TCapiMessage;
    const std::uint32_t NCCI = ReadDword();
    const std::uint16_t Info = ReadWord();
};

struct TDataB3Conf final : TCapiMessage {
    using TCapiMessage::TCapiMessage;
    const std::uint32_t NCCI = ReadDword();
    const std::uint16_t DataHandle = ReadWord();
    const std::uint16_t Info = ReadWord();
};

struct TDisconnectB3Conf final : TCapiMessage {
    using TCapiMessage::TCapiMessage;
    const std::uint32_t NCCI = ReadDword();
    const std::uint16_t Info = ReadWord();
};

struct TDisconnectConf : TCapiMessage {
    using TCapiMessage::TCapiMessage;
    const std::uint32_t PLCI = ReadDword();
    const std::uint16_t Info = ReadWord();
};

struct TAlertConf final : TDisconnectConf {
    using TDisconnectConf::TDisconnectConf;
};

struct TConnectInd final : TCapiMessage {
    using TCapiMessage::TCapiMessage;
    const std::uint32_t PLCI = ReadDword();
    const std::uint16_t CipValue = ReadWord();
    const TCallingPartySubAddress CalledPartyNumber{ReadStruct()};
    const TCallingPartyNumber CallingPartyNumber{ReadStruct()};
    const TCallingPartySubAddress CalledPartySubAddress{ReadStruct()};
    const TCallingPartySubAddress CallingPartySubAddress{ReadStruct()};
    const TStruct BC = ReadStruct();
    const TStruct LLC = ReadStruct();
    const TStruct HLC = ReadStruct();
    const TStruct AdditionalInfo = ReadStruct();
};

struct TConnectActiveInd final : TCapiMessage {
    using TCapiMessage::TCapiMessage;
    const std::uint32_t PLCI = ReadDword();
    const TCallingPartyNumber ConnectedNumber{ReadStruct()};
    const TCallingPartySubAddress ConnectedSubAddress{ReadStruct()};
    const TStruct LLC = ReadStruct();
};

struct TConnectB3Ind final : TCapiMessage {
    using TCapiMessage::TCapiMessage;
    const std::uint32_t NCCI = ReadDword();
    const TStruct NCPI = ReadStruct();
};

struct TConnectB3ActiveInd final : TCapiMessage {
    using TCapiMessage::TCapiMessage;
    const std::uint32_t NCCI = ReadDword();
    const TStruct NCPI = ReadStruct();
};

struct TDataB3Ind final : TCapiMessage {
    using TCapiMessage::TCapiMessage;
    const std::uint32_t NCCI = ReadDword();
    const std::uint32_t Data = ReadDword();
    const std::uint16_t DataLength = ReadWord();
    const std::uint16_t DataHandle = ReadWord();
    const std::uint16_t Flags = ReadWord();
};

struct TDisconnectB3Ind final : TCapiMessage {
    using TCapiMessage::TCapiMessage;
    const std::uint32_t NCCI = ReadDword();
    const std::uint16_t ReasonB3 = ReadWord();
    const TStruct NCPI = ReadStruct();
};

struct TDisconnectInd final : TCapiMessage {
    using TCapiMessage::TCapiMessage;
    const std::uint32_t PLCI = ReadDword();
    const std::uint16_t Reason = ReadWord();
};

struct TInfoInd final : TCapiMessage {
    using TCapiMessage::TCapiMessage;
    const std::uint32_t PLCI = ReadDword();
    const std::uint16_t InfoNumber = ReadWord();
    const TStruct InfoElement = ReadStruct();
};

}  // namespace zep
