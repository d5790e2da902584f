// The encrypting side of the traditional zip cipher; engine/zip/cipher.h has the keys and the header's layout.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/zip/cipher.h"
#include "platform/stream.h"

namespace zep {

class TZipEncryptEngine {
public:
    // Leaves the keys at the first byte of data.
    TZipEncryptHeader CreateHeader(std::string_view passphrase, std::uint32_t checkValue);

    // Both need a header.
    std::byte Encode(std::byte plain);
    void EncodeBuffer(std::span<std::byte> buffer);

private:
    bool FReady = false;
    TZipCipherState FState;
};

// Writes an encryption header to a stream that it does not own, and then encrypts all that is written through it.
class TDfEncryptStream final : public TStream {
public:
    TDfEncryptStream(TStream& stream, std::uint32_t checkValue, std::string_view passphrase);

    std::size_t Read(std::span<std::byte> buffer) override;
    std::size_t Write(std::span<const std::byte> data) override;

    // Moves the inner stream only; the keystream does not follow.
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override { return FStream.Seek(offset, origin); }

private:
    TStream& FStream;
    TZipEncryptEngine FEngine;
    TBytes FBuffer;
};

}  // namespace zep
