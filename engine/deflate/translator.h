#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "engine/deflate/format.h"
#include "platform/errors.h"

namespace zep {

// The encoder stops a little short of what the 64 KB variant could express.
constexpr int kMaxEncodedMatch64 = 65536;

// Finds the symbol for a match's length or distance.
class TDfTranslator {
public:
    constexpr TDfTranslator() { BuildTables(); }

    int TranslateLength(int length) const {
        Require(length >= kMinMatch && length <= kMaxEncodedMatch64,
                "TDfTranslator.Translate: length should be 3..65536");
        return length >= kMaxMatch ? kLongLengthSymbol : kFirstLengthSymbol + FLenSymbols[length - kMinMatch];
    }

    int TranslateDistance(int distance) const {
        Require(distance >= 1 && distance <= kMaxDistance64, "TDfTranslator.Translate: distance should be 1..65536");
        const unsigned index = distance - 1;
        return FDistSymbols[index < kTableSize ? index : kTableSize + index / kDistanceStep];
    }

    // By length from 3 on, and counted from the first length symbol.
    std::span<const std::uint8_t> LenSymbols() const { return FLenSymbols; }

    // By distance from 1 on, by 128 bytes from 257 on, and by 16 KB from 32769 on.
    std::span<const std::uint8_t> ShortDistSymbols() const { return std::span(FDistSymbols).first(kTableSize); }
    std::span<const std::uint8_t> MediumDistSymbols() const {
        return std::span(FDistSymbols)
            .first(kTableSize + kMaxDistance / kDistanceStep)
            .subspan(kTableSize + kTableSize / kDistanceStep);
    }
    static std::array<std::uint8_t, 2> LongDistSymbols() { return {kDistanceSymbols, kDistanceSymbols + 1}; }

private:
    static constexpr int kTableSize = 256;
    static constexpr int kShortLengthSymbols = kLongLengthSymbol - kFirstLengthSymbol;
    static constexpr int kDistanceStep = 128;  // beyond the first 256, every symbol covers whole steps

    constexpr void BuildTables() {
        for (int index = 0; index < kTableSize; ++index) {
            FLenSymbols[index] = LastAtOrBelow(std::span(kLengthBase).first<kShortLengthSymbols>(), kMinMatch + index);
            FDistSymbols[index] = LastAtOrBelow(kDistanceBase, 1 + index);
        }
        FLenSymbols[kMaxMatch - kMinMatch] = kLongLengthSymbol - kFirstLengthSymbol;
        for (int step = 0; step < kMaxDistance64 / kDistanceStep; ++step) {
            FDistSymbols[kTableSize + step] = LastAtOrBelow(kDistanceBase, 1 + step * kDistanceStep);
        }
    }

    static constexpr std::uint8_t LastAtOrBelow(std::span<const std::uint16_t> bases, int value) {
        return std::ranges::upper_bound(bases, value) - bases.begin() - 1;
    }

    std::array<std::uint8_t, kTableSize> FLenSymbols{};
    std::array<std::uint8_t, kTableSize + kMaxDistance64 / kDistanceStep> FDistSymbols{};  // by distance, then by step
};

inline constexpr TDfTranslator SymbolTranslator;

}  // namespace zep
