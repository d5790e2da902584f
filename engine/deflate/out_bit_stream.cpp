#include "engine/deflate/out_bit_stream.h"

#include "engine/deflate/deflate_errors.h"
#include "platform/errors.h"

namespace zep {
namespace {

constexpr std::size_t kBufferSize = 64 << 10;
constexpr int kMaxWriteBits = 16;

}  // namespace

TDfOutBitStream::TDfOutBitStream(TStream& stream)
    : FStream(stream),
      FBuffer(std::make_unique_for_overwrite<std::byte[]>(kBufferSize + TBitPen::kStoreBytes)),
      FBufEnd(FBuffer.get() + kBufferSize),
      FPen{.Next = FBuffer.get()} {}

void TDfOutBitStream::WriteBits(std::uint32_t bits, int count) {
    Require(count >= 1 && count <= kMaxWriteBits, "TDfOutBitStream.WriteBits: aCount should be from 1 to 16");
    Require(bits >> count == 0, "TDfOutBitStream.WriteBits: aBits has more than aCount bits");
    FPen.Add(bits, count);
    WriteMoreBits(FPen);
}

void TDfOutBitStream::AlignToByte() {
    if (BitsUsed() > 0) WriteBits(0, 8 - BitsUsed());
}

void TDfOutBitStream::WriteBuffer(std::span<const std::byte> data) {
    Require(BitsUsed() == 0, "TDfOutBitStream.WriteBuffer: must be byte aligned");
    FPen.Next = EmptyBuffer(FPen.Next);
    Send(data);
}

void TDfOutBitStream::Finish() {
    AlignToByte();
    FPen.Next = EmptyBuffer(FPen.Next);
}

std::int64_t TDfOutBitStream::Position() const {
    throw EAssertionFailed("TDfOutBitStream.Position: not implemented yet!");
}

std::byte* TDfOutBitStream::EmptyBuffer(const std::byte* end) {
    Send({static_cast<const std::byte*>(FBuffer.get()), end});
    return FBuffer.get();
}

void TDfOutBitStream::Send(std::span<const std::byte> data) {
    if (!data.empty() && FStream.Write(data) != data.size()) {
        throw EInternalDeflateError("could not write to the output stream [TDfInBitStream.obsEmptyBuffer]");
    }
}

}  // namespace zep
