// The requests and responses that we send. Each constructor takes the parameters in their order on the wire.
// A PLCI names a call, an NCCI a data link within one.
#pragma once

#include <cstdint>

#include "library/telephony/capi_message.h"

namespace zep {

// The bits of a LISTEN_REQ's info mask that ask for a call's information elements.
constexpr std::uint32_t kAllCallInformation = 0x7F;

// The values of `reject`, for calls and for data links.
constexpr std::uint16_t kAcceptCall = 0;
constexpr std::uint16_t kIgnoreCall = 1;  // other telephones go on ringing
constexpr std::uint16_t kRejectCall = 2;

struct TListenReq final : TCapiMessage {
    TListenReq(std::uint32_t controller, std::uint32_t infoMask, std::uint32_t cipMask, std::uint32_t cipMask2,
               const TStruct& callingPartyNumber, const TStruct& callingPartySubAddress)
        : TCapiMessage(TCommandWord::ListenReq, EncodeParameters(controller, infoMask, cipMask, cipMask2,
                                                                 callingPartyNumber, callingPartySubAddress)) {}
};

struct TAlertReq final : TCapiMessage {
    TAlertReq(std::uint32_t plci, const TStruct& additionalInfo)
        : TCapiMessage(TCommandWord::AlertReq, EncodeParameters(plci, additionalInfo)) {}
};

struct TConnectResp final : TCapiMessage {
    TConnectResp(std::uint32_t plci, std::uint16_t reject, const TStruct& bProtocol, const TStruct& connectedNumber,
                 const TStruct& connectedSubAddress, const TStruct& llc, const TStruct& additionalInfo)
        : TCapiMessage(TCommandWord::ConnectResp, EncodeParameters(plci, reject, bProtocol, connectedNumber,
                                                                   connectedSubAddress, llc, additionalInfo)) {}
};

struct TConnectActiveResp final : TCapiMessage {
    explicit TConnectActiveResp(std::uint32_t plci)
        : TCapiMessage(TCommandWord::ConnectActiveResp, EncodeParameters(plci)) {}
};

struct TConnectB3Req final : TCapiMessage {
    TConnectB3Req(std::uint32_t plci, const TStruct& ncpi)
        : TCapiMessage(TCommandWord::ConnectB3Req, EncodeParameters(plci, ncpi)) {}
};

struct TConnectB3Resp final : TCapiMessage {
    TConnectB3Resp(std::uint32_t ncci, std::uint16_t reject, const TStruct& ncpi)
        : TCapiMessage(TCommandWord::ConnectB3Resp, EncodeParameters(ncci, reject, ncpi)) {}
};

struct TConnectB3ActiveResp final : TCapiMessage {
    explicit TConnectB3ActiveResp(std::uint32_t ncci)
        : TCapiMessage(TCommandWord::ConnectB3ActiveResp, EncodeParameters(ncci)) {}
};

// The driver reads the data from our memory. An address does not fit the 32 bits meant for it, so this is the
// standard's form for 64-bit systems: 0 in that place, and the address at the end.
struct TDataB3Req final : TCapiMessage {
    TDataB3Req(std::uint32_t ncci, const std::byte* data, std::uint16_t dataLength, std::uint16_t dataHandle,
               std::uint16_t flags)
        : TCapiMessage(TCommandWord::DataB3Req, EncodeParameters(ncci, std::uint32_t{0}, dataLength, dataHandle, flags,
                                                                 reinterpret_cast<std::uint64_t>(data))) {}
};

struct TDataB3Resp final : TCapiMessage {
    TDataB3Resp(std::uint32_t ncci, std::uint16_t dataHandle)
        : TCapiMessage(TCommandWord::DataB3Resp, EncodeParameters(ncci, dataHandle)) {}
};

struct TDisconnectB3Req final : TCapiMessage {
    TDisconnectB3Req(std::uint32_t ncci, const TStruct& ncpi)
        : TCapiMessage(TCommandWord::DisconnectB3Req, EncodeParameters(ncci, ncpi)) {}
};

struct TDisconnectB3Resp final : TCapiMessage {
    explicit TDisconnectB3Resp(std::uint32_t ncci)
        : TCapiMessage(TCommandWord::DisconnectB3Resp, EncodeParameters(ncci)) {}
};

struct TDisconnectReq final : TCapiMessage {
    TDisconnectReq(std::uint32_t plci, const TStruct& additionalInfo)
        : TCapiMessage(TCommandWord::DisconnectReq, EncodeParameters(plci, additionalInfo)) {}
};

struct TDisconnectResp final : TCapiMessage {
    explicit TDisconnectResp(std::uint32_t plci) : TCapiMessage(TCommandWord::DisconnectResp, EncodeParameters(plci)) {}
};

struct TInfoResp final : TCapiMessage {
    explicit TInfoResp(std::uint32_t plci) : TCapiMessage(TCommandWord::InfoResp, EncodeParameters(plci)) {}
};

}  // namespace zep
