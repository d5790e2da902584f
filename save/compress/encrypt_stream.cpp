#include "save/compress/encrypt_stream.h"

#include "platform/errors.h"
#include "platform/random.h"

namespace zep {

TZipEncryptHeader TZipEncryptEngine::CreateHeader(std::string_view passphrase, std::uint32_t checkValue) {
    Require(!passphrase.empty(), "TZipEncryptEngine.CreateHeader: need a passphrase");
    TZipEncryptHeader header;
    const auto randomPart = std::span(header).first(header.size() - sizeof(std::uint16_t));
    FillRandom(randomPart);
    FState.InitState(passphrase);
    FState.Encrypt(randomPart);
    StoreLittleEndian<std::uint16_t>(&header[randomPart.size()], checkValue >> 16);

    FState.InitState(passphrase);
    FState.Encrypt(header);
    FReady = true;
    return header;
}

std::byte TZipEncryptEngine::Encode(std::byte plain) {
    Require(FReady, "TZipEncryptEngine.Encode: must call CreateHeader first");
    return FState.Encrypt(plain);
}

void TZipEncryptEngine::EncodeBuffer(std::span<std::byte> buffer) {
    Require(FReady, "TZipEncryptEngine.EncodeBuffer: must call CreateHeader first");
    FState.Encrypt(buffer);
}

TDfEncryptStream::TDfEncryptStream(TStream& stream, std::uint32_t checkValue, std::string_view passphrase)
    : FStream(stream) {
    FStream.WriteBuffer(FEngine.CreateHeader(passphrase, checkValue));
}

std::size_t TDfEncryptStream::Read(std::span<std::byte>) {
    throw EAssertionFailed("TDfEncryptStream.Read: the stream is write-only");
}

std::size_t TDfEncryptStream::Write(std::span<const std::byte> data) {
    FBuffer.assign(data.begin(), data.end());
    FEngine.EncodeBuffer(FBuffer);
    return FStream.Write(FBuffer);
}

}  // namespace zep
