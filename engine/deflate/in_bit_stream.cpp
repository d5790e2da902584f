#include "engine/deflate/in_bit_stream.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/errors.h"

namespace zep {
namespace {

// Each refill is a progress step. When nobody listens, larger ones save system calls.
constexpr std::size_t kReportedReadSize = 16 << 10;
constexpr std::size_t kSilentReadSize = 64 << 10;

constexpr int kWordSize = 4;
constexpr int kMaxPeekBits = 32;
constexpr int kMaxReadBits = 16;

[[noreturn]] void Fail(const std::string& problem, const char* operation) {
    throw EInternalInflateError(problem + " [TDfInBitStream." + operation + "]");
}

[[noreturn]] void FailAtEnd(const char* operation) { Fail("no more compressed data in stream", operation); }

void CheckCount(int count, int maximum, const char* operation) {
    if (count < 1 || count > maximum) {
        Fail("count of bits must be between 1 and " + std::to_string(maximum) + " inclusive", operation);
    }
}

}  // namespace

TDfInBitStream::TDfInBitStream(TStream& stream, TCodecProgress progress)
    : FStream(stream),
      FProgress(std::move(progress)),
      FBufferSize(FProgress.IsOn() ? kReportedReadSize : kSilentReadSize),
      FBuffer(std::make_unique_for_overwrite<std::byte[]>(FBufferSize)),
      FCursor{.Next = FBuffer.get()},
      FBufEnd(FBuffer.get()) {}

bool TDfInBitStream::ReadBit() { return Take(1, "ReadBit") != 0; }

std::uint32_t TDfInBitStream::ReadBits(int count) {
    CheckCount(count, kMaxReadBits, "ReadBits");
    return Take(count, "ReadBits");
}

std::uint32_t TDfInBitStream::PeekBits(int count) {
    FPeekCount = count;
    return PeekMoreBits(count);
}

std::uint32_t TDfInBitStream::PeekMoreBits(int count) {
    Require(count >= 0 && count <= kMaxPeekBits,
            "TDfInBitStream.PeekBits: count of bits must be between 1 and 32 inclusive");
    Provide(count);
    return FCursor.Peek(count);
}

void TDfInBitStream::DiscardBits(int count) {
    CheckCount(count, kMaxPeekBits, "DiscardBits");
    Require(count <= FPeekCount, "TDfInBitStream.DiscardBits: discarding more bits than peeked");
    Take(count, "DiscardBits");
}

void TDfInBitStream::DiscardMoreBits(int count) {
    CheckCount(count, kMaxPeekBits, "DiscardMoreBits");
    Take(count, "DiscardBits");
}

void TDfInBitStream::ReadBuffer(std::span<std::byte> buffer) {
    Require(FCursor.Count % 8 == 0,
            "TDfInBitStream.ReadBuffer. cannot read a buffer unless the stream is byte-aligned");
    for (; !buffer.empty() && FCursor.Count > 0; buffer = buffer.subspan(1)) {
        buffer.front() = static_cast<std::byte>(Take(8, "ReadBuffer"));
    }
    while (!buffer.empty()) {
        if (FCursor.Next == FBufEnd && !FillBuffer()) FailAtEnd("ReadBuffer");
        const std::size_t count = std::min<std::size_t>(buffer.size(), FBufEnd - FCursor.Next);
        std::copy_n(FCursor.Next, count, buffer.begin());
        FCursor = {.Next = FCursor.Next + count};
        buffer = buffer.subspan(count);
    }
}

void TDfInBitStream::CheckNotCutShort() const {
    if (UnusedSourceBits() < 0) FailAtEnd("ReadBits");
}

void TDfInBitStream::GiveBack() {
    if (const std::int64_t bytes = UnusedSourceBits() / 8; bytes > 0) FStream.Seek(-bytes, TSeekOrigin::Current);
}

bool TDfInBitStream::Provide(unsigned bitCount) {
    while (FCursor.Count < bitCount) {
        if (FCursor.Next == FBufEnd && !FillBuffer()) return false;
        if (FBufEnd - FCursor.Next >= TBitCursor::kRefillBytes) {
            FCursor.Refill();
        } else {
            FCursor.Bits |= std::to_integer<std::uint64_t>(*FCursor.Next++) << FCursor.Count;
            FCursor.Count += 8;
        }
    }
    return true;
}

std::uint32_t TDfInBitStream::Take(unsigned bitCount, const char* operation) {
    if (FCursor.Count < bitCount && !Provide(bitCount)) FailAtEnd(operation);
    const std::uint32_t bits = FCursor.Peek(bitCount);
    FCursor.Drop(bitCount);
    return bits;
}

bool TDfInBitStream::FillBuffer() {
    Require(FCursor.Next == FBufEnd, "TDfInBitStream.ibsFillBuffer: the buffer should be almost empty");
    if (FSourceEnded) return false;
    const auto count = static_cast<std::int64_t>(FStream.Read({FBuffer.get(), FBufferSize}));
    FByteCount += count;
    if (count == 0) {
        FSourceEnded = true;
        FFakeCount = static_cast<int>((kWordSize - FByteCount % kWordSize) % kWordSize);
        std::fill_n(FBuffer.get(), FFakeCount, std::byte{});
    }
    FCursor.Next = FBuffer.get();
    FBufEnd = FBuffer.get() + count + FFakeCount;
    if (FCursor.Next == FBufEnd) return false;
    FProgress.Report(FByteCount);
    return true;
}

std::int64_t TDfInBitStream::UnusedSourceBits() const {
    return (FBufEnd - FCursor.Next - FFakeCount) * 8 + FCursor.Count;
}

}  // namespace zep
