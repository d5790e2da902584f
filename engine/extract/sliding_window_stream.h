#pragma once

#include "engine/extract/byte_ring.h"
#include "platform/stream.h"

namespace zep {

// A forward-only writer that keeps its last 32 to 40 KB readable, for the back references of reduce and implode.
// Positions before the start read as zeros.
//
// Each byte reaches the target once and in order, from the target's own position on: when its chunk leaves the
// window, or with Flush. The target is not owned and need not be able to seek.
class TSlidingWindowStream final : public TStream {
public:
    static constexpr std::int64_t kChunkSize = 8192;
    static constexpr std::int64_t kHistorySize = 4 * kChunkSize;

    explicit TSlidingWindowStream(TStream& target) : FStream(target) {}

    // Both move kHistorySize bytes at most; Write only at the end.
    std::size_t Read(std::span<std::byte> buffer) override;
    std::size_t Write(std::span<const std::byte> data) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

    // The last step of whoever wrote.
    void Flush();

private:
    void SlideWindow();
    void WriteChunk(std::int64_t chunkStart);

    TStream& FStream;
    TByteRing FChunks{kHistorySize + kChunkSize};
    std::int64_t FBufferStart = -kHistorySize;
    std::int64_t FPosition = 0;
    std::int64_t FSize = 0;
    std::int64_t FSent = 0;  // bytes that the target has
};

}  // namespace zep
