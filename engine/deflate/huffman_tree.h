// The canonical Huffman code for a list of code lengths, as lookup tables for either direction.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/deflate/format.h"
#include "platform/errors.h"

namespace zep {

enum class TDfHuffmanUsage { huEncoding, huDecoding, huBoth };

struct alignas(std::uint32_t) TCodeEntry {
    std::uint8_t TotalBits;  // the code and the extra bits that follow it
    std::uint8_t Length;     // the code alone
    std::uint16_t Value;  // the symbol when decoding; when encoding the code, mirrored so that its first bit is bit 0

    // The extra bits, out of input that starts with the code.
    constexpr std::uint32_t ExtraValue(std::uint64_t bits) const {
        return (bits & ((std::uint64_t{1} << TotalBits) - 1)) >> Length;
    }

    // The code and its extra bits, ready to be written.
    constexpr std::uint32_t FollowedBy(std::uint32_t extraValue) const { return Value | extraValue << Length; }

    bool operator==(const TCodeEntry&) const = default;
};

// For bits that start no code, and for a symbol that has none. Its value lies outside every alphabet.
constexpr TCodeEntry kNoCode{0xFF, 0xFF, 0xFFFF};

class TDfDecodeHuffmanTree {
public:
    // The decode table never has fewer than 2^kFrontBits entries; a shorter one is repeated. Codes up to that
    // length, which are the frequent ones, can so be found in a front part that stays in the cache.
    static constexpr int kFrontBits = 10;

    TDfDecodeHuffmanTree(int alphabetSize, int defMaxCodeLen, TDfHuffmanUsage usage);

    // Called once. The symbols from `extraOffset` on are followed by the `extraBits`. Lengths that leave bit
    // patterns unused are accepted, and so are lengths that need too many: there the later symbol wins.
    void Build(std::span<const std::uint8_t> codeLengths, std::span<const std::uint8_t> extraBits = {},
               int extraOffset = 0);

    int LookupBitLength() const { return FMaxCodeLen; }
    bool IsOversubscribed() const { return FIsOversubscribed; }

    TCodeEntry Decode(std::uint32_t lookupBits) const {
        Require(lookupBits >> FMaxCodeLen == 0,
                "TDfDecodeHuffmanTree.Decode: trying to decode too many bits, use LookupBitLength property");
        return FDecodes[lookupBits];
    }

    // The code with which a longer run of bits starts.
    TCodeEntry DecodeFirst(std::uint32_t bits) const { return Decode(bits & ((1U << FMaxCodeLen) - 1)); }

    TCodeEntry Encode(int symbol) const {
        Require(symbol >= 0 && symbol < FAlphaSize,
                "TDfDecodeHuffmanTree.Encode: trying to encode a symbol that is not in the alphabet");
        Require(FEncodes[symbol].Length != kNoCode.Length,
                "TDfDecodeHuffmanTree.Encode: trying to encode a symbol that was not used");
        return FEncodes[symbol];
    }

    const TCodeEntry* Decodes() const { return FDecodes.get(); }
    const TCodeEntry* Encodes() const { return FEncodes.data(); }

private:
    using TPerLength = std::array<int, kMaxCodeLength + 1>;

    TPerLength CountLengths(std::span<const std::uint8_t> codeLengths);
    TPerLength FirstCodes(const TPerLength& counts);
    void FillByDoubling(const TPerLength& counts, int tableBits);
    void FillInSymbolOrder(int tableBits);
    TCodeEntry DecodeEntryOf(int symbol) const;

    int FAlphaSize;
    int FDefMaxCodeLen;
    TDfHuffmanUsage FUsage;
    int FMaxCodeLen = 0;
    bool FIsOversubscribed = false;
    std::array<TCodeEntry, kFixedLiteralSymbols> FEncodes{};
    std::unique_ptr<TCodeEntry[]> FDecodes;
};

// The three alphabets of a block, each with its extra bits.
TDfDecodeHuffmanTree MakeCodeLengthTree(std::span<const std::uint8_t> codeLengths, TDfHuffmanUsage usage);
TDfDecodeHuffmanTree MakeLiteralTree(std::span<const std::uint8_t> codeLengths, TDfHuffmanUsage usage);
TDfDecodeHuffmanTree MakeDistanceTree(std::span<const std::uint8_t> codeLengths, TDfHuffmanUsage usage);

// The codes of static blocks, built once and shared.
const TDfDecodeHuffmanTree& FixedLiteralTree();
const TDfDecodeHuffmanTree& FixedDistanceTree();

}  // namespace zep
