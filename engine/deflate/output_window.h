// Where the decoder puts its bytes: a buffer that keeps the history for matches and hands the rest to the
// destination in large pieces.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/deflate/checksum.h"
#include "engine/deflate/format.h"
#include "platform/stream.h"

namespace zep {

constexpr int kWideCopy = 16;
constexpr int kCopyMatchOverrun = 2 * kWideCopy;

// Repeats `length` bytes from `distance` back, and may scribble on the kCopyMatchOverrun bytes behind them.
inline void CopyMatch(std::byte* target, std::size_t length, std::size_t distance) {
    const std::byte* const end = target + length;
    const std::byte* source = target - distance;
    if (distance >= kWideCopy) [[likely]] {
        do {
            std::memcpy(target, source, kWideCopy);
            std::memcpy(target + kWideCopy, source + kWideCopy, kWideCopy);
            source += 2 * kWideCopy;
            target += 2 * kWideCopy;
        } while (target < end);
        return;
    }

    // A short pattern is held in a register, as reading back what was just written would stall.
    std::array<std::byte, kWideCopy> pattern;
    std::size_t period = distance;
    if (distance == 1) {
        pattern.fill(*source);
        period = kWideCopy;
    } else {
        std::memcpy(pattern.data(), source, kWideCopy);
    }
    for (; target < end; target += period) std::memcpy(target, pattern.data(), kWideCopy);
}

class TDfOutputWindow {
public:
    // With a `partSize` above 0, the literal or match that reaches it raises EPartSizedInflate.
    TDfOutputWindow(TStream& stream, TDeflateOptions options, std::int64_t partSize);

    void AddLiteral(std::byte literal);
    void AddLenDist(int length, int distance);
    void AddBuffer(std::span<const std::byte> data);

    // Writes what is pending. Bytes that the destination has refused are not offered again.
    void Flush();

    std::uint32_t Checksum();
    std::int64_t Position();

    // For a loop that writes by itself: History up to Current is what matches may refer to, and any literal or match
    // may start before DirectLimit.
    const std::byte* History() const { return FBuffer.get(); }
    std::byte*& Current() { return FCurrent; }
    const std::byte* DirectLimit() const { return FPartSize > 0 ? History() : FWritePoint; }

private:
    void CheckPartSize();
    void SlideIfDue();

    TStream& FStream;
    TChecksum FChecksum;
    bool FTestOnly;
    std::int64_t FPartSize;
    std::unique_ptr<std::byte[]> FBuffer;
    std::byte* FWritePoint;
    std::byte* FPending;
    std::byte* FCurrent;
    std::int64_t FStreamPos = 0;  // bytes before FPending
};

}  // namespace zep
