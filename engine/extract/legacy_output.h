#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/extract/sliding_window_stream.h"
#include "platform/stream.h"

namespace zep {

// Collects what shrink, reduce and implode decode, and hands it to the writer in blocks.
class TLegacyOutput {
public:
    // For PutCopy the writer must be a TSlidingWindowStream.
    explicit TLegacyOutput(TStream& writer) : FOutWriter(writer) {}

    std::int64_t Position() const { return FOutSent + static_cast<std::int64_t>(FOutPos); }

    void PutByte(unsigned value) {
        if (FOutPos == kBlockSize) FlushOutput();
        FOutBuf[FOutPos++] = static_cast<std::byte>(value);
    }

    // A block at most.
    void PutBytes(std::span<const std::byte> bytes) { std::memcpy(Append(bytes.size()), bytes.data(), bytes.size()); }

    // Repeats `length` bytes from `distance` bytes back; they may reach into the copy itself.
    void PutCopy(std::size_t distance, std::size_t length) {
        std::byte* const target = Append(length);
        if (distance < kCopyStep || distance > FOutPos - length) return CopyCarefully(distance, length);
        for (std::size_t done = 0; done < length; done += kCopyStep) {
            std::memcpy(target + done, target + done - distance, kCopyStep);
        }
    }

    void FlushOutput();

private:
    static constexpr std::size_t kBlockSize = TSlidingWindowStream::kHistorySize;  // what it takes in one write
    static constexpr std::size_t kCopyStep = 8;

    std::byte* Append(std::size_t count) {
        if (count > kBlockSize - FOutPos) FlushOutput();
        FOutPos += count;
        return FOutBuf.data() + FOutPos - count;
    }

    void CopyCarefully(std::size_t distance, std::size_t length);

    TStream& FOutWriter;
    std::int64_t FOutSent = 0;
    std::size_t FOutPos = 0;
    std::array<std::byte, kBlockSize + kCopyStep> FOutBuf;  // the last step of a copy may overshoot
};

}  // namespace zep
