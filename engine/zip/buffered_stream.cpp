#include "engine/zip/buffered_stream.h"

#include <algorithm>

namespace zep {
namespace {

constexpr std::int64_t kCapacity = 256 << 10;

}  // namespace

TBufferedStream::TBufferedStream(TStream& target) : FTarget(target) { FPending.reserve(kCapacity); }

std::size_t TBufferedStream::Read(std::span<std::byte> buffer) {
    Flush();
    FTarget.SetPosition(FPosition);
    const std::size_t count = FTarget.Read(buffer);
    FPosition += static_cast<std::int64_t>(count);
    return count;
}

std::size_t TBufferedStream::Write(std::span<const std::byte> data) {
    const std::int64_t end = FPosition + std::ssize(data);
    if (FPosition < FPendingStart || FPosition > PendingEnd() || end - FPendingStart > kCapacity) Flush();

    if (std::ssize(data) > kCapacity) {
        WriteThrough(FPosition, data);
    } else {
        if (FPending.empty()) FPendingStart = FPosition;
        const std::int64_t overwritten = std::min(end, PendingEnd()) - FPosition;
        std::copy_n(data.begin(), overwritten, FPending.begin() + (FPosition - FPendingStart));
        FPending.insert(FPending.end(), data.begin() + overwritten, data.end());
    }
    FPosition = end;
    return data.size();
}

std::int64_t TBufferedStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    return FPosition = SeekTarget(FPosition, offset, origin);
}

std::int64_t TBufferedStream::Size() { return FPending.empty() ? FTargetSize : std::max(FTargetSize, PendingEnd()); }

void TBufferedStream::SetSize(std::int64_t size) {
    FPending.resize(std::clamp<std::int64_t>(size - FPendingStart, 0, std::ssize(FPending)));
    if (size != Size()) {
        FTarget.SetSize(size);
        FTargetSize = size;
    }
    FPosition = std::min(FPosition, size);
}

void TBufferedStream::Flush() {
    if (!FPending.empty()) WriteThrough(FPendingStart, FPending);
    FPending.clear();
}

void TBufferedStream::WriteThrough(std::int64_t position, std::span<const std::byte> data) {
    FTarget.SetPosition(position);
    FTarget.WriteBuffer(data);
    FTargetSize = std::max(FTargetSize, position + std::ssize(data));
}

}  // namespace zep
