#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "platform/bytes.h"

namespace zep {

// The latest bytes of a stream, addressed by their position in it. It starts out as zeros, also at negative
// positions. Its user knows which positions it still holds, and moves no more than Size bytes at once.
class TByteRing {
public:
    explicit TByteRing(std::size_t size) : FBytes(size) {}

    std::int64_t Size() const { return std::ssize(FBytes); }

    void Store(std::int64_t position, std::span<const std::byte> data) {
        const std::span<std::byte> run = Run(position, data.size());
        std::ranges::copy(data.first(run.size()), run.begin());
        std::ranges::copy(data.subspan(run.size()), FBytes.begin());
    }

    void Load(std::int64_t position, std::span<std::byte> buffer) {
        const auto rest = std::ranges::copy(Run(position, buffer.size()), buffer.begin()).out;
        std::copy_n(FBytes.begin(), buffer.end() - rest, rest);
    }

    // Those of `count` bytes that lie before the ring wraps.
    std::span<std::byte> Run(std::int64_t position, std::size_t count) {
        const std::int64_t remainder = position % Size();
        const std::size_t index = remainder < 0 ? remainder + Size() : remainder;
        return std::span(FBytes).subspan(index, std::min(count, FBytes.size() - index));
    }

private:
    TBytes FBytes;
};

}  // namespace zep
