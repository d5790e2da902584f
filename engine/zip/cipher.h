// The traditional encryption of zip items: the keys that both directions share, and the decrypting side.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/crc32.h"

namespace zep {

// Opens an encrypted item's data: ten random bytes and the two high bytes of the check value. It is encrypted
// itself, and the keystream runs on from it into the data.
using TZipEncryptHeader = std::array<std::byte, 12>;

// The check value of an item with a data descriptor, whose CRC-32 is not known when its header is written.
constexpr std::uint32_t CheckValueOfTime(std::uint16_t dosTime) { return std::uint32_t{dosTime} << 16; }

// The three keys. In both directions they follow the plain text.
class TZipCipherState {
public:
    void InitState(std::string_view passphrase);

    std::byte Encrypt(std::byte plain) {
        const std::byte cipher = plain ^ KeystreamByte();
        Update(plain);
        return cipher;
    }

    std::byte Decrypt(std::byte cipher) {
        const std::byte plain = cipher ^ KeystreamByte();
        Update(plain);
        return plain;
    }

    void Encrypt(std::span<std::byte> buffer);
    void Decrypt(std::span<std::byte> buffer);

private:
    static constexpr std::uint32_t kMultiplier = 134775813;

    std::byte KeystreamByte() const {
        const std::uint32_t seed = (FKey2 & 0xFFFF) | 2;
        return static_cast<std::byte>((seed * (seed ^ 1)) >> 8);
    }

    void Update(std::byte plain) {
        FKey0 = UpdateCRCByte(std::to_integer<std::uint8_t>(plain), FKey0);
        FKey1 = (FKey1 + (FKey0 & 0xFF)) * kMultiplier + 1;
        FKey2 = UpdateCRCByte(FKey1 >> 24, FKey2);
    }

    std::uint32_t FKey0 = 0x12345678;
    std::uint32_t FKey1 = 0x23456789;
    std::uint32_t FKey2 = 0x34567890;
};

class TZipDecryptEngine {
public:
    // Only one byte is compared, so one wrong passphrase in 256 passes; the item's CRC-32 then gives it away.
    bool VerifyHeader(TZipEncryptHeader header, std::string_view passphrase, std::uint32_t checkValue);

    // Both need a verified header.
    std::byte Decode(std::byte cipher);
    void DecodeBuffer(std::span<std::byte> buffer);

private:
    bool FReady = false;
    TZipCipherState FState;
};

}  // namespace zep
