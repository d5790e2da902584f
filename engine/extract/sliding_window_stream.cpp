#include "engine/extract/sliding_window_stream.h"

#include <algorithm>
#include <stdexcept>

namespace zep {

std::size_t TSlidingWindowStream::Read(std::span<std::byte> buffer) {
    const std::int64_t count = std::min({std::ssize(buffer), kHistorySize, FSize - FPosition});
    FChunks.Load(FPosition, buffer.first(count));
    FPosition += count;
    return count;
}

std::size_t TSlidingWindowStream::Write(std::span<const std::byte> data) {
    if (FPosition != FSize) throw std::runtime_error("TSlidingWindowStream.Write: Not at end of stream");
    const std::int64_t count = std::min(std::ssize(data), kHistorySize);
    for (data = data.first(count); !data.empty();) {
        const std::int64_t piece = std::min(std::ssize(data), kChunkSize - FSize % kChunkSize);
        FChunks.Store(FSize, data.first(piece));
        data = data.subspan(piece);
        FPosition = FSize += piece;
        if (FSize % kChunkSize == 0) SlideWindow();
    }
    return count;
}

std::int64_t TSlidingWindowStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    std::int64_t base = 0;
    if (origin == TSeekOrigin::Current) {
        base = FPosition;
    } else if (origin == TSeekOrigin::End) {
        base = FSize;
    } else if (origin != TSeekOrigin::Begin) {
        throw std::runtime_error("TSlidingWindowStream.Seek: invalid origin");
    }
    if (offset < FBufferStart - base || offset > FSize - base) {
        throw std::runtime_error("TSlidingWindowStream.Seek: invalid new position");
    }
    FPosition = base + offset;
    return FPosition;
}

void TSlidingWindowStream::Flush() {
    for (std::int64_t start = FBufferStart; start < FSize; start += kChunkSize) WriteChunk(start);
}

void TSlidingWindowStream::SlideWindow() {
    WriteChunk(FBufferStart);
    FBufferStart += kChunkSize;
}

void TSlidingWindowStream::WriteChunk(std::int64_t chunkStart) {
    const std::int64_t end = std::min(chunkStart + kChunkSize, FSize);
    if (end <= FSent) return;
    const std::span<const std::byte> unsent = FChunks.Run(FSent, end - FSent);
    if (FStream.Write(unsent) != unsent.size()) {
        throw std::runtime_error("TSlidingWindowStream.bsWriteChunk: write failed");
    }
    FSent = end;
}

}  // namespace zep
