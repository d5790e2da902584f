#include "engine/zip/cipher.h"

#include "platform/bytes.h"
#include "platform/errors.h"

namespace zep {

void TZipCipherState::InitState(std::string_view passphrase) {
    *this = {};
    for (const std::byte character : AsBytes(passphrase)) Update(character);
}

// Both loops work on a copy of the keys: the buffer could alias the members, which would keep them out of registers.
void TZipCipherState::Encrypt(std::span<std::byte> buffer) {
    TZipCipherState keys = *this;
    for (std::byte& value : buffer) value = keys.Encrypt(value);
    *this = keys;
}

void TZipCipherState::Decrypt(std::span<std::byte> buffer) {
    TZipCipherState keys = *this;
    for (std::byte& value : buffer) value = keys.Decrypt(value);
    *this = keys;
}

bool TZipDecryptEngine::VerifyHeader(TZipEncryptHeader header, std::string_view passphrase, std::uint32_t checkValue) {
    Require(!passphrase.empty(), "TZipDecryptEngine.VerifyHeader: need a passphrase");
    FState.InitState(passphrase);
    FState.Decrypt(header);
    FReady = header.back() == static_cast<std::byte>(checkValue >> 24);
    return FReady;
}

std::byte TZipDecryptEngine::Decode(std::byte cipher) {
    DecodeBuffer({&cipher, 1});
    return cipher;
}

void TZipDecryptEngine::DecodeBuffer(std::span<std::byte> buffer) {
    Require(FReady, "TZipDecryptEngine.Decode: must successfully call VerifyHeader first");
    FState.Decrypt(buffer);
}

}  // namespace zep
