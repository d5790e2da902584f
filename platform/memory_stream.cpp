#include "platform/memory_stream.h"

#include <algorithm>

namespace zep {

std::size_t TMemoryStream::Read(std::span<std::byte> buffer) {
    const std::int64_t count = std::min<std::int64_t>(std::ssize(buffer), Size() - FPosition);
    if (count <= 0) return 0;
    std::copy_n(FBytes.begin() + FPosition, count, buffer.begin());
    FPosition += count;
    return count;
}

std::size_t TMemoryStream::Write(std::span<const std::byte> data) {
    const std::int64_t end = FPosition + std::ssize(data);
    if (end > Size()) FBytes.resize(end);
    std::ranges::copy(data, FBytes.begin() + FPosition);
    FPosition = end;
    return data.size();
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    return FPosition = SeekTarget(FPosition, offset, origin);
}

void TMemoryStream::SetSize(std::int64_t size) {
    FBytes.resize(size);
    FPosition = std::min(FPosition, size);
}

}  // namespace zep
