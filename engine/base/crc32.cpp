#include "engine/base/crc32.h"

#include "platform/bytes.h"

#ifdef __x86_64__
#include <wmmintrin.h>
#endif

namespace zep {
namespace {

constexpr std::size_t kSlices = 8;

// Table n holds what a byte adds to the CRC when n more bytes follow it, so eight lookups can run side by side.
constexpr auto kSliceTables = [] {
    std::array<std::array<std::uint32_t, 256>, kSlices> tables{kCRCTable};
    for (std::size_t slice = 1; slice < kSlices; ++slice) {
        for (std::size_t byte = 0; byte < kCRCTable.size(); ++byte) {
            tables[slice][byte] = UpdateCRCByte(0, tables[slice - 1][byte]);
        }
    }
    return tables;
}();

// The product of two polynomials of the CRC's kind, modulo the generator.
constexpr std::uint32_t MultiplyCRC(std::uint32_t factor, std::uint32_t crc) {
    std::uint32_t product = 0;
    for (std::uint32_t power = 1U << 31; power != 0; power >>= 1, crc = ShiftCRC(crc, 1)) {
        if ((factor & power) != 0) product ^= crc;
    }
    return product;
}

#ifdef __x86_64__

// Folding: 16 bytes that stand n bits before others count the same as their product with x^n, added to those
// others. That shrinks any input to 16 bytes with the same CRC. Four lanes hide the multiplier's latency.
constexpr std::size_t kLaneSize = sizeof(__m128i);
constexpr std::size_t kLanes = 4;
constexpr std::size_t kStride = kLanes * kLaneSize;

// The product of two mirrored numbers comes out one bit too low; the factor makes up for it.
constexpr std::int64_t FoldingFactor(int power) { return std::int64_t{ShiftCRC(1U << 31, power)} << 1; }

template <int kByteDistance>
[[gnu::target("pclmul")]] __m128i Fold(__m128i earlier, __m128i later) {
    constexpr std::int64_t kForLowHalf = FoldingFactor(8 * kByteDistance + 32);
    constexpr std::int64_t kForHighHalf = FoldingFactor(8 * kByteDistance - 32);
    const __m128i factors = _mm_set_epi64x(kForHighHalf, kForLowHalf);
    return _mm_clmulepi64_si128(earlier, factors, 0x00) ^ _mm_clmulepi64_si128(earlier, factors, 0x11) ^ later;
}

// `data` is one or more whole strides.
[[gnu::target("pclmul")]] std::uint32_t FoldStrides(std::uint32_t crc, std::span<const std::byte> data) {
    const auto load = [&](std::size_t offset) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&data[offset]));
    };
    __m128i lanes[kLanes];
    for (std::size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = load(lane * kLaneSize);
    lanes[0] ^= _mm_cvtsi32_si128(static_cast<int>(crc));

    for (std::size_t offset = kStride; offset < data.size(); offset += kStride) {
#pragma GCC unroll kLanes
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            lanes[lane] = Fold<kStride>(lanes[lane], load(offset + lane * kLaneSize));
        }
    }

    __m128i rest = _mm_setzero_si128();
#pragma GCC unroll kLanes
    for (const __m128i lane : lanes) rest = Fold<kLaneSize>(rest, lane);
    std::uint32_t result = 0;
    UpdateCRCPortably(result, {reinterpret_cast<const std::byte*>(&rest), kLaneSize});
    return result;
}

#endif

}  // namespace

void UpdateCRC(std::uint32_t& crc, std::span<const std::byte> data) {
#ifdef __x86_64__
    if (data.size() >= kStride && __builtin_cpu_supports("pclmul")) {
        const std::size_t folded = data.size() - data.size() % kStride;
        crc = FoldStrides(crc, data.first(folded));
        data = data.subspan(folded);
    }
#endif
    UpdateCRCPortably(crc, data);
}

// A zero byte multiplies the CRC by x^8, so 2^n of them multiply it by x^8 squared n times.
void UpdateCRCWithZeros(std::uint32_t& crc, std::int64_t count) {
    for (std::uint32_t factor = ShiftCRC(1U << 31, 8); count > 0; count >>= 1, factor = MultiplyCRC(factor, factor)) {
        if ((count & 1) != 0) crc = MultiplyCRC(factor, crc);
    }
}

void UpdateCRCPortably(std::uint32_t& crc, std::span<const std::byte> data) {
    std::uint32_t value = crc;
    for (; data.size() >= kSlices; data = data.subspan(kSlices)) {
        const std::uint64_t word = LoadLittleEndian<std::uint64_t>(data.data()) ^ value;
        value = 0;
#pragma GCC unroll kSlices
        for (std::size_t index = 0; index < kSlices; ++index) {
            value ^= kSliceTables[kSlices - 1 - index][(word >> (8 * index)) & 0xFF];
        }
    }
    for (const std::byte byte : data) value = UpdateCRCByte(std::to_integer<std::uint8_t>(byte), value);
    crc = value;
}

std::uint32_t CRC32OfString(std::string_view bytes) {
    std::uint32_t crc = kCRCStart;
    UpdateCRC(crc, AsBytes(bytes));
    return ~crc;
}

}  // namespace zep
