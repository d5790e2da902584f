#pragma once

#include <memory>
#include <string>

#include "engine/zip/cipher.h"
#include "platform/stream.h"

namespace zep {

// Decrypts an item's stored bytes as they are read. One object serves one attempt at the password.
class TDfDecryptStream final : public TStream {
public:
    TDfDecryptStream(TStream& stream, std::uint32_t checkValue, std::string passphrase);

    // Reads and verifies the encryption header. After a "no" the inner stream stands where it stood before.
    bool IsValid();

    // Takes over the inner stream, once the password is accepted and no other attempt will need it.
    void OwnStream(std::unique_ptr<TStream> stream);
    bool OwnsStream() const { return FOwnedStream != nullptr; }

    std::size_t Read(std::span<std::byte> buffer) override;
    std::size_t Write(std::span<const std::byte> data) override;

    // Moves the inner stream only. The keystream does not follow, so nothing can be read after a move.
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override { return FStream.Seek(offset, origin); }

private:
    TStream& FStream;
    std::unique_ptr<TStream> FOwnedStream;
    std::uint32_t FCheckValue;
    std::string FPassphrase;
    TZipDecryptEngine FEngine;
    bool FReady = false;
};

}  // namespace zep
