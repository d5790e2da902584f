#pragma once

#include <cstdint>

#include "platform/stream.h"

namespace zep {

// Gathers small writes for a seekable stream that starts out empty. Going back to change or cut off what was
// written lately costs the target nothing. Whoever wrote calls Flush; the destructor drops what is left.
class TBufferedStream final : public TStream {
public:
    explicit TBufferedStream(TStream& target);

    std::size_t Read(std::span<std::byte> buffer) override;
    std::size_t Write(std::span<const std::byte> data) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override;
    void SetSize(std::int64_t size) override;

    void Flush();

private:
    std::int64_t PendingEnd() const { return FPendingStart + std::ssize(FPending); }
    void WriteThrough(std::int64_t position, std::span<const std::byte> data);

    TStream& FTarget;
    std::int64_t FTargetSize = 0;
    std::int64_t FPosition = 0;
    TBytes FPending;
    std::int64_t FPendingStart = 0;
};

}  // namespace zep
