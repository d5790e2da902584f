#include "engine/extract/shannon_fano_tree.h"

#include <algorithm>

#include "engine/extract/legacy_decoders.h"

namespace zep {
namespace {

constexpr auto kReversedBytes = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned value = 1; value < table.size(); ++value) table[value] = (table[value >> 1] >> 1) | (value << 7);
    return table;
}();

std::uint16_t ReverseCodeBits(std::uint16_t code) {
    return (kReversedBytes[code & 0xFF] << 8) | kReversedBytes[code >> 8];
}

}  // namespace

TShannonFanoTree::TShannonFanoTree(TLegacyInput& input, int entries) {
    ReadCodeLengths(input, entries);
    SortCodeLengths();
    GenerateCodes();
    FillShortCodes();
}

// The lengths come in runs, four bits for the length and four for the run. Symbols behind the last run have no code.
void TShannonFanoTree::ReadCodeLengths(TLegacyInput& input, int entries) {
    for (unsigned runs = input.ReadBits(8) + 1; runs > 0; --runs) {
        const auto bitLength = static_cast<std::uint8_t>(input.ReadBits(4) + 1);
        const int end = FCount + static_cast<int>(input.ReadBits(4)) + 1;
        if (end > entries) throw ELegacyDataError("Beschädigte Implode-Daten: ein Baum hat zu viele Einträge");
        for (; FCount < end; ++FCount) FEntries[FCount].Symbol = {static_cast<std::uint8_t>(FCount), bitLength};
    }
}

void TShannonFanoTree::SortCodeLengths() {
    std::ranges::sort(std::span(FEntries).first(FCount), {},
                      [](const TEntry& entry) { return (entry.Symbol.BitLength << 8) | entry.Symbol.Value; });
}

// Codes count up from the last entry, left-aligned in 16 bits.
void TShannonFanoTree::GenerateCodes() {
    std::uint16_t code = 0;
    for (int index = FCount - 1; index >= 0; --index) {
        FEntries[index].Code = ReverseCodeBits(code);
        code += 1U << (kMaxBitLength - FEntries[index].Symbol.BitLength);
    }
}

// A damaged tree can hold codes that begin alike, of which the first counts, and codes with bits beyond their
// length, which match nothing.
void TShannonFanoTree::FillShortCodes() {
    while (FFirstLongCode < FCount && FEntries[FFirstLongCode].Symbol.BitLength <= kLookupBits) ++FFirstLongCode;
    for (int index = FFirstLongCode - 1; index >= 0; --index) {
        const TEntry& entry = FEntries[index];
        const std::size_t step = std::size_t{1} << entry.Symbol.BitLength;
        if (entry.Code >= step) continue;
        for (std::size_t bits = entry.Code; bits < FShortCodes.size(); bits += step) FShortCodes[bits] = entry.Symbol;
    }
}

TShannonFanoTree::TSymbol TShannonFanoTree::FindLongCode(unsigned bits) const {
    for (int index = FFirstLongCode; index < FCount; ++index) {
        const TEntry& entry = FEntries[index];
        if ((bits & ((1U << entry.Symbol.BitLength) - 1)) == entry.Code) return entry.Symbol;
    }
    return {0, FEntries[FCount - 1].Symbol.BitLength};
}

}  // namespace zep
