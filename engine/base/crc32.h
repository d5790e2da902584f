// The CRC-32 of zip, gzip and PNG. A running value starts as kCRCStart and is complemented at the end; the
// Update functions do neither.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zep {

constexpr std::uint32_t kCRCStart = 0xFFFFFFFF;

// A CRC is a polynomial over GF(2), kept with x^0 in the top bit. This multiplies it by x^power.
constexpr std::uint32_t ShiftCRC(std::uint32_t crc, int power) {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    for (; power > 0; --power) crc = (crc >> 1) ^ ((crc & 1) != 0 ? kPolynomial : 0);
    return crc;
}

inline constexpr auto kCRCTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) table[byte] = ShiftCRC(byte, 8);
    return table;
}();

constexpr std::uint32_t UpdateCRCByte(std::uint8_t byte, std::uint32_t crc) {
    return kCRCTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
}

void UpdateCRC(std::uint32_t& crc, std::span<const std::byte> data);

// As UpdateCRC with so many zero bytes, at a cost that grows with the count's digits, not with the count.
void UpdateCRCWithZeros(std::uint32_t& crc, std::int64_t count);

// What UpdateCRC falls back on where the processor has no carry-less multiplication.
void UpdateCRCPortably(std::uint32_t& crc, std::span<const std::byte> data);

// The finished checksum.
std::uint32_t CRC32OfString(std::string_view bytes);

}  // namespace zep
