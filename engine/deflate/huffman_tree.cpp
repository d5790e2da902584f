#include "engine/deflate/huffman_tree.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace zep {
namespace {

using enum TDfHuffmanUsage;

constexpr auto kMirroredBytes = [] {
    std::array<std::uint8_t, 256> table{};
    for (std::size_t byte = 1; byte < table.size(); ++byte) table[byte] = table[byte / 2] >> 1 | (byte & 1) << 7;
    return table;
}();

std::uint16_t Mirrored(unsigned code, int length) {
    return (kMirroredBytes[code & 0xFF] << 8 | kMirroredBytes[(code >> 8) & 0xFF]) >> (16 - length);
}

}  // namespace

TDfDecodeHuffmanTree::TDfDecodeHuffmanTree(int alphabetSize, int defMaxCodeLen, TDfHuffmanUsage usage)
    : FAlphaSize(alphabetSize), FDefMaxCodeLen(defMaxCodeLen), FUsage(usage) {
    Require(alphabetSize >= 2, "TDfDecodeHuffmanTree.Create: a huffman tree must be for at least two symbols");
    Require(alphabetSize <= std::ssize(FEncodes) && defMaxCodeLen <= kMaxCodeLength,
            "TDfDecodeHuffmanTree.Create: the tree is larger than any in deflate");
}

void TDfDecodeHuffmanTree::Build(std::span<const std::uint8_t> codeLengths, std::span<const std::uint8_t> extraBits,
                                 int extraOffset) {
    Require(std::ssize(codeLengths) <= FAlphaSize, "TDfDecodeHuffmanTree.Build: more code lengths than symbols");
    const TPerLength counts = CountLengths(codeLengths);
    TPerLength nextCodes = FirstCodes(counts);

    std::fill_n(FEncodes.begin(), FAlphaSize, kNoCode);
    for (int symbol = 0; symbol < std::ssize(codeLengths); ++symbol) {
        const std::uint8_t length = codeLengths[symbol];
        if (length == 0) continue;
        const int extra = symbol >= extraOffset && !extraBits.empty() ? extraBits[symbol - extraOffset] : 0;
        FEncodes[symbol] = {static_cast<std::uint8_t>(length + extra), length, Mirrored(nextCodes[length]++, length)};
    }
    if (FUsage == huEncoding) return;

    const int tableBits = std::max(FMaxCodeLen, kFrontBits);
    FDecodes = std::make_unique_for_overwrite<TCodeEntry[]>(std::size_t{1} << tableBits);
    if (FIsOversubscribed) {
        FillInSymbolOrder(tableBits);
    } else {
        FillByDoubling(counts, tableBits);
    }
}

TDfDecodeHuffmanTree::TPerLength TDfDecodeHuffmanTree::CountLengths(std::span<const std::uint8_t> codeLengths) {
    TPerLength counts{};
    for (const int length : codeLengths) {
        if (length == 0) continue;
        if (length > FDefMaxCodeLen) {
            throw EAssertionFailed("TDfDecodeHuffmanTree.Build: a code length is greater than " +
                                   std::to_string(FDefMaxCodeLen));
        }
        ++counts[length];
        FMaxCodeLen = std::max(FMaxCodeLen, length);
    }
    return counts;
}

TDfDecodeHuffmanTree::TPerLength TDfDecodeHuffmanTree::FirstCodes(const TPerLength& counts) {
    TPerLength codes{};
    for (int length = 1; length <= FMaxCodeLen; ++length) codes[length] = (codes[length - 1] + counts[length - 1]) * 2;
    FIsOversubscribed = codes[FMaxCodeLen] + counts[FMaxCodeLen] > 1 << FMaxCodeLen;
    return codes;
}

// The table for codes of up to n bits is the one for n - 1 bits twice over, plus one entry for each code of n bits.
void TDfDecodeHuffmanTree::FillByDoubling(const TPerLength& counts, int tableBits) {
    TPerLength ends{};
    std::exclusive_scan(counts.begin(), counts.end(), ends.begin(), 0);
    std::array<std::uint16_t, kFixedLiteralSymbols> byLength;
    for (int symbol = 0; symbol < FAlphaSize; ++symbol) {
        if (const int length = FEncodes[symbol].Length; length != kNoCode.Length) byLength[ends[length]++] = symbol;
    }

    TCodeEntry* const table = FDecodes.get();
    table[0] = kNoCode;
    for (int length = 1; length <= tableBits; ++length) {
        const int half = 1 << (length - 1);
        std::copy_n(table, half, table + half);
        for (int index = ends[length - 1]; index < ends[length]; ++index) {
            table[FEncodes[byLength[index]].Value] = DecodeEntryOf(byLength[index]);
        }
    }
}

void TDfDecodeHuffmanTree::FillInSymbolOrder(int tableBits) {
    const int size = 1 << tableBits;
    std::fill_n(FDecodes.get(), size, kNoCode);
    for (int symbol = 0; symbol < FAlphaSize; ++symbol) {
        const TCodeEntry code = FEncodes[symbol];
        if (code == kNoCode) continue;
        for (int index = code.Value; index < size; index += 1 << code.Length) FDecodes[index] = DecodeEntryOf(symbol);
    }
}

TCodeEntry TDfDecodeHuffmanTree::DecodeEntryOf(int symbol) const {
    return {FEncodes[symbol].TotalBits, FEncodes[symbol].Length, static_cast<std::uint16_t>(symbol)};
}

TDfDecodeHuffmanTree MakeCodeLengthTree(std::span<const std::uint8_t> codeLengths, TDfHuffmanUsage usage) {
    TDfDecodeHuffmanTree tree(kCodeLengthSymbols, kMaxCodeLengthCodeLength, usage);
    tree.Build(codeLengths, kRunExtraBits, kRepeatPrevious);
    return tree;
}

TDfDecodeHuffmanTree MakeLiteralTree(std::span<const std::uint8_t> codeLengths, TDfHuffmanUsage usage) {
    TDfDecodeHuffmanTree tree(kFixedLiteralSymbols, kMaxCodeLength, usage);
    tree.Build(codeLengths, kLengthExtraBits, kFirstLengthSymbol);
    return tree;
}

TDfDecodeHuffmanTree MakeDistanceTree(std::span<const std::uint8_t> codeLengths, TDfHuffmanUsage usage) {
    TDfDecodeHuffmanTree tree(kDistanceSymbols64, kMaxCodeLength, usage);
    tree.Build(codeLengths, kDistanceExtraBits);
    return tree;
}

const TDfDecodeHuffmanTree& FixedLiteralTree() {
    static const TDfDecodeHuffmanTree tree = MakeLiteralTree(kFixedLiteralLengths, huBoth);
    return tree;
}

const TDfDecodeHuffmanTree& FixedDistanceTree() {
    static const TDfDecodeHuffmanTree tree = MakeDistanceTree(kFixedDistanceLengths, huBoth);
    return tree;
}

}  // namespace zep
