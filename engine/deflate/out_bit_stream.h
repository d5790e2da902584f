// Writes a stream bit by bit, the least significant bit of each byte first.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/stream.h"

namespace zep {

// A writer's place in its buffer, and the operations on it that check nothing. A hot loop works on a copy, which
// the compiler can keep in registers.
struct TBitPen {
    static constexpr int kStoreBytes = sizeof(std::uint64_t);  // that Store overwrites at Next
    static constexpr unsigned kRoomAfterStore = 56;            // bits that may be added until the next one

    void Add(std::uint64_t bits, unsigned count) {
        Bits |= bits << Count;
        Count += count;
    }

    // Moves the whole bytes into the buffer.
    void Store() {
        StoreLittleEndian(Next, Bits);
        Next += Count / 8;
        Bits >>= Count / 8 * 8;
        Count %= 8;
    }

    std::uint64_t Bits = 0;
    unsigned Count = 0;
    std::byte* Next = nullptr;
};

// A stream that takes less than it is given is an EInternalDeflateError.
class TDfOutBitStream {
public:
    explicit TDfOutBitStream(TStream& stream);

    void WriteBit(bool bit) { WriteBits(bit ? 1 : 0, 1); }
    void WriteBits(std::uint32_t bits, int count);  // 1 to 16
    void AlignToByte();

    // Afterwards the stream has everything.
    void WriteBuffer(std::span<const std::byte> data);

    // The last call: fills up the last byte and hands everything to the stream.
    void Finish();

    [[noreturn]] std::int64_t Position() const;
    std::uint64_t BitBuffer() const { return FPen.Bits; }
    int BitsUsed() const { return static_cast<int>(FPen.Count); }

    // For a loop that adds bits by itself: it calls WriteMoreBits on its copy of the pen before that overflows, and
    // puts the copy back at the end.
    TBitPen& Pen() { return FPen; }
    void WriteMoreBits(TBitPen& pen) {
        pen.Store();
        if (pen.Next >= FBufEnd) [[unlikely]]
            pen.Next = EmptyBuffer(pen.Next);
    }

private:
    // Writes up to `end` and gives the start.
    std::byte* EmptyBuffer(const std::byte* end);
    void Send(std::span<const std::byte> data);

    TStream& FStream;
    std::unique_ptr<std::byte[]> FBuffer;
    const std::byte* FBufEnd;
    TBitPen FPen;
};

}  // namespace zep
