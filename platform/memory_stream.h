#pragma once

#include "platform/stream.h"

namespace zep {

// A stream in memory that grows as it is written; a gap left by seeking reads as zeros.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::span<const std::byte> content) : FBytes(content.begin(), content.end()) {}

    std::size_t Read(std::span<std::byte> buffer) override;
    std::size_t Write(std::span<const std::byte> data) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override { return std::ssize(FBytes); }
    void SetSize(std::int64_t size) override;

    const TBytes& Bytes() const { return FBytes; }

private:
    TBytes FBytes;
    std::int64_t FPosition = 0;
};

}  // namespace zep
