#include "engine/zip/decrypt_stream.h"

#include <utility>

#include "platform/errors.h"

namespace zep {

TDfDecryptStream::TDfDecryptStream(TStream& stream, std::uint32_t checkValue, std::string passphrase)
    : FStream(stream), FCheckValue(checkValue), FPassphrase(std::move(passphrase)) {}

bool TDfDecryptStream::IsValid() {
    TZipEncryptHeader header;
    FStream.ReadBuffer(header);
    FReady = FEngine.VerifyHeader(header, FPassphrase, FCheckValue);
    if (!FReady) FStream.Seek(-std::ssize(header), TSeekOrigin::Current);
    return FReady;
}

void TDfDecryptStream::OwnStream(std::unique_ptr<TStream> stream) {
    Require(stream.get() == &FStream, "TDfDecryptStream.OwnStream: not the stream that is being decrypted");
    FOwnedStream = std::move(stream);
}

std::size_t TDfDecryptStream::Read(std::span<std::byte> buffer) {
    Require(FReady, "TDfDecryptStream.Read: the stream header has not been verified");
    const std::size_t count = FStream.Read(buffer);
    FEngine.DecodeBuffer(buffer.first(count));
    return count;
}

std::size_t TDfDecryptStream::Write(std::span<const std::byte>) {
    throw EAssertionFailed("TDfDecryptStream.Write: the stream is read-only");
}

}  // namespace zep
