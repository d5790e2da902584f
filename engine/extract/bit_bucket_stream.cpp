#include "engine/extract/bit_bucket_stream.h"

#include <algorithm>

#include "engine/base/engine_errors.h"

namespace zep {
namespace {

constexpr std::uint32_t kKilobyte = 1024;

std::size_t RingSize(std::uint32_t bufferSize) {
    const bool isSmall = bufferSize == 4 * kKilobyte || bufferSize == 8 * kKilobyte;
    return (isSmall ? bufferSize : 32 * kKilobyte) + kKilobyte;
}

}  // namespace

TBitBucketStream::TBitBucketStream(std::uint32_t bufferSize) : FBuffer(RingSize(bufferSize)) {}

std::size_t TBitBucketStream::Read(std::span<std::byte> buffer) {
    const std::int64_t count = std::ssize(buffer);
    if (count > FTail - FBufPosn) throw EBBSReadTooManyBytes(static_cast<int>(count));
    FBuffer.Load(FBufPosn, buffer);
    FBufPosn += count;
    FPosn += count;
    return count;
}

std::size_t TBitBucketStream::Write(std::span<const std::byte> data) {
    FPosn = FSize += std::ssize(data);
    FBufPosn = FTail += std::ssize(data);
    const std::int64_t kept = std::min(std::ssize(data), FBuffer.Size());
    FBuffer.Store(FTail - kept, data.last(kept));
    return data.size();
}

// Zeros that the ring would not keep are only counted.
void TBitBucketStream::WriteZeros(std::int64_t count) {
    const std::int64_t passing = count - std::min(count, FBuffer.Size());
    FPosn = FSize += passing;
    FBufPosn = FTail += passing;
    TStream::WriteZeros(count - passing);
}

std::int64_t TBitBucketStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    std::int64_t base = 0;
    if (origin == TSeekOrigin::Current) {
        base = FPosn;
    } else if (origin == TSeekOrigin::End) {
        base = FSize;
    } else if (origin != TSeekOrigin::Begin) {
        throw EBBSInvalidOrigin();
    }
    if (offset <= FSize - FBuffer.Size() - base || offset > FSize - base) throw EBBSSeekOutsideBuffer();
    FPosn = base + offset;
    FBufPosn = FTail - (FSize - FPosn);
    return FPosn;
}

}  // namespace zep
