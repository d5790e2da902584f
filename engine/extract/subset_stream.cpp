#include "engine/extract/subset_stream.h"

#include <algorithm>
#include <utility>

#include "engine/base/engine_errors.h"
#include "engine/extract/bit_bucket_stream.h"

namespace zep {

TUnzipSubsetStream::TUnzipSubsetStream(TStream& archive, std::int64_t size, TRewind rewind)
    : FStream(archive), FRewind(std::move(rewind)), FStartPos(archive.Position()), FSize(size) {
    if (size < 0) throw EZipInvalid();
}

std::size_t TUnzipSubsetStream::Read(std::span<std::byte> buffer) {
    const std::int64_t wanted = std::min<std::int64_t>(std::ssize(buffer), FSize - FCurPos);
    if (wanted == 0) return 0;
    if (FArchivePos != FCurPos) MoveArchive();
    const std::size_t count = FStream.Read(buffer.first(wanted));
    FCurPos += static_cast<std::int64_t>(count);
    FArchivePos = FCurPos;
    return count;
}

std::size_t TUnzipSubsetStream::Write(std::span<const std::byte>) {
    throw EEngineException("TUnzipSubsetStream.Write not supported");
}

std::int64_t TUnzipSubsetStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    const std::int64_t base = origin == TSeekOrigin::Begin ? 0 : origin == TSeekOrigin::End ? FSize : FCurPos;
    FCurPos = base + std::clamp(offset, -base, FSize - base);
    return FCurPos;
}

void TUnzipSubsetStream::MoveArchive() {
    if (FRewind) {
        FRewind();
        TBitBucketStream().CopyFrom(FStream, FCurPos);
    } else {
        FStream.SetPosition(SeekTarget(FStartPos, FCurPos, TSeekOrigin::Current));
    }
}

}  // namespace zep
