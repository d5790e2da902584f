// The checksums of a deflate stream's plain bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/deflate/deflate_helper.h"

namespace zep {

constexpr std::uint32_t kAdlerStart = 1;

// Both continue a running value, without start value or final complement.
void UpdateAdlerBuffer(std::uint32_t& adler, std::span<const std::byte> data);
void UpdateCRCBuffer(std::uint32_t& crc, std::span<const std::byte> data);

// The checksum that the options ask for, from start to finish.
class TChecksum {
public:
    explicit TChecksum(TDeflateOptions options);

    void Update(std::span<const std::byte> data);
    std::uint32_t Value() const { return FKind == TKind::CRC32 ? ~FValue : FValue; }

private:
    enum class TKind { None, CRC32, Adler32 };

    TKind FKind = TKind::None;
    std::uint32_t FValue = 0;
};

}  // namespace zep
