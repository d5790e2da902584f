#include "library/telephony/capi_message.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/errors.h"

namespace zep {
namespace {

constexpr std::size_t kHeaderSize = TCapiMessageHeader::kHeaderSize;

TBytes ParametersOf(std::span<const std::byte> raw, std::size_t length) {
    std::span<const std::byte> message = TakeBytes(raw, length);
    TakeBytes(message, kHeaderSize);
    return {message.begin(), message.end()};
}

}  // namespace

bool IsKnown(TCommandWord word) {
    using enum TCommandWord;
    constexpr TCommandWord kKnown[] = {
        AlertReq,           AlertConf,           ConnectReq,        ConnectConf,      ConnectInd,
        ConnectResp,        ConnectActiveInd,    ConnectActiveResp, DisconnectReq,    DisconnectConf,
        DisconnectInd,      DisconnectResp,      ListenReq,         ListenConf,       InfoInd,
        InfoResp,           ConnectB3Req,        ConnectB3Conf,     ConnectB3Ind,     ConnectB3Resp,
        ConnectB3ActiveInd, ConnectB3ActiveResp, DisconnectB3Req,   DisconnectB3Conf, DisconnectB3Ind,
        DisconnectB3Resp,   DataB3Req,           DataB3Conf,        DataB3Ind,        DataB3Resp};
    return std::ranges::find(kKnown, word) != std::end(kKnown);
}

TCapiMessageHeader TCapiMessageHeader::CreateFrom(std::span<const std::byte> raw) {
    return {.Length = TakeNumber<std::uint16_t>(raw),
            .ApplID = TakeNumber<std::uint16_t>(raw),
            .Command = TakeNumber<std::uint8_t>(raw),
            .Subcommand = TakeNumber<std::uint8_t>(raw),
            .MessageNumber = TakeNumber<std::uint16_t>(raw)};
}

TCommandWord TCapiMessageHeader::GetCommandWord() const { return static_cast<TCommandWord>(Command << 8 | Subcommand); }

void TCapiMessageHeader::SetCommandWord(TCommandWord word) {
    Command = static_cast<std::uint16_t>(word) >> 8;
    Subcommand = static_cast<std::uint8_t>(word);
}

TCapiMessage::TCapiMessage(std::span<const std::byte> raw)
    : Header(TCapiMessageHeader::CreateFrom(raw)), FParameters(ParametersOf(raw, Header.Length)) {}

TCapiMessage::TCapiMessage(TCommandWord word, TBytes parameters) : FParameters(std::move(parameters)) {
    const std::size_t length = kHeaderSize + FParameters.size();
    Require(length <= std::numeric_limits<std::uint16_t>::max(), "TCapiMessage: the parameters are too long");
    Header.Length = static_cast<std::uint16_t>(length);
    Header.SetCommandWord(word);
}

TBytes TCapiMessage::Serialize() const {
    return EncodeParameters(Header.Length, Header.ApplID, Header.Command, Header.Subcommand, Header.MessageNumber,
                            AsChars(FParameters));
}

}  // namespace zep
