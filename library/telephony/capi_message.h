// What all messages of the COMMON-ISDN-API 2.0 share: a header, and behind it little-endian numbers and structs.
#pragma once

#include <cstdint>
#include <span>

#include "library/telephony/capi_struct.h"
#include "platform/bytes.h"

namespace zep {

// The command in the high byte and the subcommand in the low one. A driver may send others than these.
enum class TCommandWord : std::uint16_t {
    AlertReq = 0x0180,
    AlertConf = 0x0181,
    ConnectReq = 0x0280,
    ConnectConf = 0x0281,
    ConnectInd = 0x0282,
    ConnectResp = 0x0283,
    ConnectActiveInd = 0x0382,
    ConnectActiveResp = 0x0383,
    DisconnectReq = 0x0480,
    DisconnectConf = 0x0481,
    DisconnectInd = 0x0482,
    DisconnectResp = 0x0483,
    ListenReq = 0x0580,
    ListenConf = 0x0581,
    InfoInd = 0x0882,
    InfoResp = 0x0883,
    ConnectB3Req = 0x8280,
    ConnectB3Conf = 0x8281,
    ConnectB3Ind = 0x8282,
    ConnectB3Resp = 0x8283,
    ConnectB3ActiveInd = 0x8382,
    ConnectB3ActiveResp = 0x8383,
    DisconnectB3Req = 0x8480,
    DisconnectB3Conf = 0x8481,
    DisconnectB3Ind = 0x8482,
    DisconnectB3Resp = 0x8483,
    DataB3Req = 0x8680,
    DataB3Conf = 0x8681,
    DataB3Ind = 0x8682,
    DataB3Resp = 0x8683,
};

// Whether it is one of the above.
bool IsKnown(TCommandWord word);

constexpr std::uint8_t kConfirmation = 0x81;
constexpr std::uint8_t kIndication = 0x82;

struct TCapiMessageHeader {
    static constexpr std::size_t kHeaderSize = 8;

    static TCapiMessageHeader CreateFrom(std::span<const std::byte> raw);

    TCommandWord GetCommandWord() const;
    void SetCommandWord(TCommandWord word);

    std::uint16_t Length = 0;  // of the whole message
    std::uint16_t ApplID = 0;
    std::uint8_t Command = 0;
    std::uint8_t Subcommand = 0;
    std::uint16_t MessageNumber = 0;
};

// A message that owns its bytes. Its subclasses are in sent_messages.h and received_messages.h.
class TCapiMessage {
public:
    // Copies a received message. Raises ECapiTruncated when it is shorter than its header says, and so does a
    // subclass whose parameters are not all there.
    explicit TCapiMessage(std::span<const std::byte> raw);
    TCapiMessage(const TCapiMessage&) = delete;
    TCapiMessage& operator=(const TCapiMessage&) = delete;
    virtual ~TCapiMessage() = default;

    // The subclass that the command word promises.
    template <class TMessage>
    const TMessage& As() const {
        return dynamic_cast<const TMessage&>(*this);
    }

    std::span<const std::byte> Parameters() const { return FParameters; }

    // Header and parameters, ready for the driver.
    TBytes Serialize() const;

    TCapiMessageHeader Header;

protected:
    TCapiMessage(TCommandWord word, TBytes parameters);

    // Each reads the next parameter.
    std::uint16_t ReadWord() { return TakeNumber<std::uint16_t>(FUnread); }
    std::uint32_t ReadDword() { return TakeNumber<std::uint32_t>(FUnread); }
    TStruct ReadStruct() { return TStruct::CreateFrom(FUnread); }

private:
    const TBytes FParameters;
    std::span<const std::byte> FUnread = FParameters;
};

}  // namespace zep
