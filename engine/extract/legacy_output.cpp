#include "engine/extract/legacy_output.h"

#include <algorithm>
#include <utility>

namespace zep {

void TLegacyOutput::FlushOutput() {
    const std::span<const std::byte> block = std::span(FOutBuf).first(std::exchange(FOutPos, 0));
    FOutWriter.WriteBuffer(block);
    FOutSent += std::ssize(block);
}

// Fills the last `length` bytes of the block, when their source is too near for whole words or has left the block.
void TLegacyOutput::CopyCarefully(std::size_t distance, std::size_t length) {
    std::size_t index = FOutPos - length;
    if (distance > index) {
        const std::size_t behind = distance - index;
        const std::span<std::byte> history = std::span(FOutBuf).subspan(index, std::min(behind, length));
        FOutWriter.Seek(-static_cast<std::int64_t>(behind), TSeekOrigin::End);
        FOutWriter.ReadBuffer(history);
        FOutWriter.Seek(0, TSeekOrigin::End);
        index += history.size();
    }
    for (const std::size_t end = FOutPos; index < end; ++index) FOutBuf[index] = FOutBuf[index - distance];
}

}  // namespace zep
