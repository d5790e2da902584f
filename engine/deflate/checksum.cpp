#include "engine/deflate/checksum.h"

#include <algorithm>

#include "engine/base/crc32.h"

namespace zep {

void UpdateAdlerBuffer(std::uint32_t& adler, std::span<const std::byte> data) {
    constexpr std::uint32_t kModulus = 65521;
    constexpr std::size_t kChunkSize = 2048;  // so few bytes cannot take either sum beyond 32 bits

    std::uint32_t sum = adler & 0xFFFF;
    std::uint32_t sumOfSums = adler >> 16;
    while (!data.empty()) {
        const std::span<const std::byte> chunk = data.first(std::min(data.size(), kChunkSize));
        for (const std::byte byte : chunk) {
            sum += std::to_integer<std::uint32_t>(byte);
            sumOfSums += sum;
        }
        sum %= kModulus;
        sumOfSums %= kModulus;
        data = data.subspan(chunk.size());
    }
    adler = sumOfSums << 16 | sum;
}

void UpdateCRCBuffer(std::uint32_t& crc, std::span<const std::byte> data) { UpdateCRC(crc, data); }

TChecksum::TChecksum(TDeflateOptions options) {
    if (options.Has(TDeflateOption::OptionNoChecksum)) return;
    const bool useAdler = options.Has(TDeflateOption::OptionAdler32);
    FKind = useAdler ? TKind::Adler32 : TKind::CRC32;
    FValue = useAdler ? kAdlerStart : kCRCStart;
}

void TChecksum::Update(std::span<const std::byte> data) {
    if (FKind == TKind::CRC32) UpdateCRCBuffer(FValue, data);
    if (FKind == TKind::Adler32) UpdateAdlerBuffer(FValue, data);
}

}  // namespace zep
