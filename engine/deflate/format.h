// The numbers of the deflate format (RFC 1951) and of its 64 KB variant, which differs in three symbols: 285 is
// followed by 16 bits of length where plain deflate means 258, and the distance symbols 30 and 31 are valid.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace zep {

enum class TBlockType : std::uint32_t { Stored = 0, Static = 1, Dynamic = 2 };
constexpr int kBlockTypeBits = 2;

constexpr int kMaxStoredLength = 65535;

struct TStoredHeader {
    std::uint16_t Length;
    std::uint16_t NotLength;

    bool operator==(const TStoredHeader&) const = default;
};

constexpr TStoredHeader StoredHeaderFor(std::uint16_t length) { return {length, static_cast<std::uint16_t>(~length)}; }

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kMaxMatch64 = kMinMatch + 65535;
constexpr int kMaxDistance = 32 << 10;
constexpr int kMaxDistance64 = 64 << 10;

constexpr int kMaxCodeLength = 15;

// The alphabet of literals and lengths.
constexpr int kEndOfBlock = 256;
constexpr int kFirstLengthSymbol = 257;
constexpr int kLongLengthSymbol = 285;
constexpr int kLiteralSymbols = 286;
constexpr int kFixedLiteralSymbols = 288;  // the fixed code has two that must not occur

inline constexpr std::array<std::uint16_t, 29> kLengthBase = {
    3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 3};
inline constexpr std::array<std::uint8_t, 31> kLengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2,  2,  2, 2,
                                                                  3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 16, 99, 99};
constexpr int kMaxLengthExtraBits = kLengthExtraBits[kLongLengthSymbol - kFirstLengthSymbol];
constexpr int kMaxShortLengthExtraBits = kLengthExtraBits[kLongLengthSymbol - 1 - kFirstLengthSymbol];

constexpr int LengthExtraBitsOf(int symbol, bool useDeflate64) {
    return symbol == kLongLengthSymbol && !useDeflate64 ? 0 : kLengthExtraBits[symbol - kFirstLengthSymbol];
}

// The alphabet of distances.
constexpr int kDistanceSymbols = 30;
constexpr int kDistanceSymbols64 = 32;

constexpr int DistanceSymbolsOf(bool useDeflate64) { return useDeflate64 ? kDistanceSymbols64 : kDistanceSymbols; }

inline constexpr std::array<std::uint16_t, kDistanceSymbols64> kDistanceBase = {
    1,   2,   3,   4,   5,    7,    9,    13,   17,   25,   33,   49,    65,    97,    129,   193,
    257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 32769, 49153};
inline constexpr std::array<std::uint8_t, kDistanceSymbols64> kDistanceExtraBits = {
    0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14};
constexpr int kMaxDistanceExtraBits = kDistanceExtraBits.back();

// The code lengths of a static block.
inline constexpr auto kFixedLiteralLengths = [] {
    std::array<std::uint8_t, kFixedLiteralSymbols> lengths{};
    for (int symbol = 0; symbol < kFixedLiteralSymbols; ++symbol) {
        lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
    }
    return lengths;
}();
inline constexpr auto kFixedDistanceLengths = [] {
    std::array<std::uint8_t, kDistanceSymbols64> lengths{};
    lengths.fill(5);
    return lengths;
}();

// The alphabet in which a dynamic block tells its code lengths: 0 to 15 stand for themselves, the rest for runs.
constexpr int kCodeLengthSymbols = 19;
constexpr int kMaxCodeLengthCodeLength = 7;
constexpr int kCodeLengthCodeLengthBits = 3;

inline constexpr std::array<std::uint8_t, kCodeLengthSymbols> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                                  11, 4,  12, 3, 13, 2, 14, 1, 15};

// The symbols for runs come first, so that the lengths of rare symbols at the end can be left out.
static_assert(*std::max_element(kCodeLengthOrder.begin() + 3, kCodeLengthOrder.end()) <= kMaxCodeLength,
              "CalcDynamicBitCount: the index array of codelengths is corrupted");

// A number that is written as its excess over a minimum.
struct TCountField {
    int Minimum;
    int Bits;

    constexpr int Maximum() const { return Minimum + (1 << Bits) - 1; }
};

constexpr TCountField kLiteralCountField{257, 5};   // HLIT
constexpr TCountField kDistanceCountField{1, 5};    // HDIST
constexpr TCountField kCodeLengthCountField{4, 4};  // HCLEN

constexpr int kRepeatPrevious = 16;
constexpr int kShortZeroRun = 17;
constexpr int kLongZeroRun = 18;

inline constexpr std::array<std::uint8_t, 3> kRunBase = {3, 3, 11};
inline constexpr std::array<std::uint8_t, 3> kRunExtraBits = {2, 3, 7};

constexpr TCountField RunFieldOf(int symbol) {
    return {kRunBase[symbol - kRepeatPrevious], kRunExtraBits[symbol - kRepeatPrevious]};
}

}  // namespace zep
