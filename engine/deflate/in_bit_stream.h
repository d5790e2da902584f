// Reads a stream bit by bit, the least significant bit of each byte first.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/deflate/progress.h"
#include "platform/stream.h"

namespace zep {

// A reader's place in its buffer, and the operations on it that check nothing. A hot loop works on a copy, which
// the compiler can keep in registers.
struct TBitCursor {
    static constexpr int kRefillBytes = sizeof(std::uint64_t);  // that Refill reads at Next
    static constexpr unsigned kRefilledBits = 56;               // that it leaves, at least

    // Takes the whole bytes that fit. Part of one more lands above Count, where the next refill puts it again.
    void Refill() {
        Bits |= LoadLittleEndian<std::uint64_t>(Next) << Count;
        Next += kRefillBytes - 1 - Count / 8;
        Count |= kRefilledBits;
    }

    std::uint32_t Peek(unsigned count) const { return Bits & ((std::uint64_t{1} << count) - 1); }

    void Drop(unsigned count) {
        Bits >>= count;
        Count -= count;
    }

    std::uint64_t Bits = 0;
    unsigned Count = 0;
    const std::byte* Next = nullptr;
};

// The source reads as if zeros filled its last 32-bit word. Using up bits beyond those is an
// EInternalInflateError; peeking at them gives more zeros.
class TDfInBitStream {
public:
    explicit TDfInBitStream(TStream& stream, TCodecProgress progress = {});

    bool ReadBit();
    std::uint32_t ReadBits(int count);  // 1 to 16

    // Up to 32 bits; no more may be discarded than were peeked at.
    std::uint32_t PeekBits(int count);
    void DiscardBits(int count);

    // The same without that bookkeeping.
    std::uint32_t PeekMoreBits(int count);
    void DiscardMoreBits(int count);

    void AlignToByte() { FCursor.Drop(FCursor.Count % 8); }
    void ReadBuffer(std::span<std::byte> buffer);

    // Fails when one of the filling zeros has been used as data.
    void CheckNotCutShort() const;

    // The last call: leaves the source behind the last byte of which a bit was used.
    void GiveBack();

    std::uint64_t BitBuffer() const { return FCursor.Bits & ((std::uint64_t{1} << FCursor.Count) - 1); }
    int BitsLeft() const { return static_cast<int>(FCursor.Count); }

    // For a loop that sees to it by itself that the cursor reads nothing from BufferEnd on.
    TBitCursor& Cursor() { return FCursor; }
    const std::byte* BufferEnd() const { return FBufEnd; }

private:
    bool Provide(unsigned bitCount);
    std::uint32_t Take(unsigned bitCount, const char* operation);
    bool FillBuffer();
    std::int64_t UnusedSourceBits() const;

    TStream& FStream;
    TCodecProgress FProgress;
    std::size_t FBufferSize;
    std::unique_ptr<std::byte[]> FBuffer;
    TBitCursor FCursor;
    const std::byte* FBufEnd;
    std::int64_t FByteCount = 0;
    int FFakeCount = 0;
    int FPeekCount = 0;
    bool FSourceEnded = false;
};

}  // namespace zep
