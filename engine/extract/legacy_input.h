#pragma once

#include <array>
#include <cstdint>

#include "platform/stream.h"

namespace zep {

// The compressed bits of shrink, reduce and implode, least significant first. Behind the end of the data come
// zeros, so a decoder reads a whole token and then asks Eof.
class TLegacyInput {
public:
    static constexpr int kMaxBits = 16;  // in one call

    explicit TLegacyInput(TStream& source) : FZStream(source) {}

    unsigned PeekBits(int count) {
        if (FBitsLeft < count) TakeBytes();
        return FBits & ((1U << count) - 1);
    }

    // No more than were peeked.
    void DiscardBits(int count) {
        FBits >>= count;
        FBitsLeft -= count;
    }

    unsigned ReadBits(int count) {
        const unsigned bits = PeekBits(count);
        DiscardBits(count);
        return bits;
    }

    // More bits were read than the data has.
    bool Eof() const { return FBitsLeft < 0; }

private:
    static constexpr std::size_t kBufferSize = 4096;
    static constexpr int kBytesPerTake = 6;
    static_assert(kMaxBits + 8 * kBytesPerTake <= 64);

    void TakeBytes();
    bool RefillInput();

    TStream& FZStream;
    std::uint64_t FBits = 0;
    int FBitsLeft = 0;
    std::span<const std::byte> FUnread;
    std::array<std::byte, kBufferSize> FInBuf;
};

}  // namespace zep
