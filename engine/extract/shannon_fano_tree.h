#pragma once

#include <array>
#include <cstdint>

#include "engine/extract/legacy_input.h"

namespace zep {

// One of implode's prefix codes. Short codes cost one table lookup; the rare long ones are searched.
class TShannonFanoTree {
public:
    static constexpr int kMaxEntries = 256;

    // Reads the code lengths of up to `entries` symbols.
    TShannonFanoTree(TLegacyInput& input, int entries);

    // Bits that match no code give 0.
    unsigned Decode(TLegacyInput& input) const {
        TSymbol symbol = FShortCodes[input.PeekBits(kLookupBits)];
        if (symbol.BitLength == 0) symbol = FindLongCode(input.PeekBits(kMaxBitLength));
        input.DiscardBits(symbol.BitLength);
        return symbol.Value;
    }

private:
    static constexpr int kMaxBitLength = 16;
    static constexpr int kLookupBits = 11;

    struct TSymbol {
        std::uint8_t Value;
        std::uint8_t BitLength;
    };

    struct TEntry {
        std::uint16_t Code;  // in reading order, from bit 0 upwards
        TSymbol Symbol;
    };

    void ReadCodeLengths(TLegacyInput& input, int entries);
    void SortCodeLengths();
    void GenerateCodes();
    void FillShortCodes();
    TSymbol FindLongCode(unsigned bits) const;

    std::array<TEntry, kMaxEntries> FEntries;  // by length, then by value
    int FCount = 0;
    int FFirstLongCode = 0;
    std::array<TSymbol, 1 << kLookupBits> FShortCodes{};
};

}  // namespace zep
