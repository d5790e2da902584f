#pragma once

#include <functional>

#include "platform/stream.h"

namespace zep {

// Exposes one item's compressed bytes inside the archive stream, which it does not own.
// Reads go on from the archive's position: nobody may move that stream in between.
class TUnzipSubsetStream final : public TStream {
public:
    // Puts an archive stream that cannot seek, a spanned one, back at the first byte of the subset.
    using TRewind = std::function<void()>;

    // The subset starts at the archive's position.
    TUnzipSubsetStream(TStream& archive, std::int64_t size, TRewind rewind = {});

    std::size_t Read(std::span<std::byte> buffer) override;
    std::size_t Write(std::span<const std::byte> data) override;

    // Stops at both ends. The archive follows with the next read, so a decoder that gives back what it read ahead
    // never makes the user fetch an earlier disk.
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

private:
    void MoveArchive();

    TStream& FStream;
    TRewind FRewind;
    std::int64_t FStartPos;
    std::int64_t FSize;
    std::int64_t FCurPos = 0;  // this and the next count from FStartPos
    std::int64_t FArchivePos = 0;
};

}  // namespace zep
