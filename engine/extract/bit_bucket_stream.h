#pragma once

#include "engine/extract/byte_ring.h"
#include "platform/stream.h"

namespace zep {

// A sink that takes everything and keeps only the latest bytes, which can be read back.
class TBitBucketStream final : public TStream {
public:
    // The ring is 1 KB larger than `bufferSize`, which is 4, 8 or 32 KB; any other value means 32 KB.
    explicit TBitBucketStream(std::uint32_t bufferSize = 0);

    // All of the bytes, or EBBSReadTooManyBytes.
    std::size_t Read(std::span<std::byte> buffer) override;

    // Appends, wherever the position was.
    std::size_t Write(std::span<const std::byte> data) override;
    void WriteZeros(std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

    // Pretends that so many bytes were written; the ring keeps what it holds.
    void ForceSize(std::int64_t size) { FSize = size; }

private:
    TByteRing FBuffer;
    std::int64_t FPosn = 0;
    std::int64_t FSize = 0;

    // The end and the position as the ring counts them, which ForceSize does not disturb.
    std::int64_t FTail = 0;
    std::int64_t FBufPosn = 0;
};

}  // namespace zep
