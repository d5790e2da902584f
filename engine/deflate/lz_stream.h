// The literals and matches of the block that is being collected, and how often each symbol occurs in them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/deflate/huffman_tree.h"
#include "engine/deflate/input_window.h"
#include "engine/deflate/out_bit_stream.h"
#include "engine/deflate/translator.h"

namespace zep {

class TDfLZStream {
public:
    TDfLZStream(const TDfInputWindow& window, bool useDeflate64);

    // The next block goes on where this one ended.
    void Clear();

    // Both tell whether the block is full. Up to kSpareTokens more may follow.
    bool AddLiteral(std::byte literal) {
        const auto symbol = std::to_integer<std::uint8_t>(literal);
        ++FLitBuckets[symbol];
        return Add({0, symbol});
    }

    [[gnu::always_inline]] bool AddLenDist(int length, int distance) {
        ++FLitBuckets[SymbolTranslator.TranslateLength(length)];
        ++FDistBuckets[SymbolTranslator.TranslateDistance(distance)];
        return Add({static_cast<std::uint16_t>(length - 1), static_cast<std::uint16_t>(distance - 1)});
    }

    // So many literals can be added at once without the block becoming full.
    int SafeRoom() const { return std::max(static_cast<int>(FNextCheck) - static_cast<int>(FTokenCount) - 1, 0); }
    void AddLiterals(std::span<const std::byte> literals);

    const std::array<int, kLiteralSymbols>& LitBuckets() const { return FLitBuckets; }
    const std::array<int, kDistanceSymbols64>& DistBuckets() const { return FDistBuckets; }
    int LenDistCount() const;
    int LiteralCount() const { return static_cast<int>(FTokenCount) - LenDistCount(); }

    // The input bytes that the block covers.
    std::int64_t StoredSize() const { return FStoredSize; }

    // The next of those bytes, or the first ones after Rewind. They are still at hand for every block that is smaller
    // stored than static.
    std::span<const std::byte> ReadStoredBuffer(int count);
    void Rewind() { FStoredRead = 0; }

    // The bits that the tokens and the end-of-block code take with these code lengths, and with the fixed ones.
    std::int64_t EncodedSize(std::span<const std::uint8_t> literalLengths,
                             std::span<const std::uint8_t> distanceLengths) const;
    std::int64_t StaticSize() const { return EncodedSize(kFixedLiteralLengths, kFixedDistanceLengths); }

    void Encode(TDfOutBitStream& writer, const TDfDecodeHuffmanTree& literalTree,
                const TDfDecodeHuffmanTree& distanceTree) const;

    static constexpr int kMaxTokens = 32768;
    static constexpr int kSpareTokens = 4;

private:
    struct TToken {
        std::uint16_t LengthLessOne;  // so 0 for a literal
        std::uint16_t Value;          // the literal, or the distance less one
    };

    static constexpr int kTokensPerCheck = 8192;

    bool Add(TToken token) {
        FTokens[FTokenCount++] = token;
        FStoredSize += token.LengthLessOne + 1;
        return FTokenCount >= FNextCheck && IsFull();
    }

    bool IsFull();
    std::int64_t ApproxSize() const;
    void RequireCodes(const TDfDecodeHuffmanTree& literalTree, const TDfDecodeHuffmanTree& distanceTree) const;

    const TDfInputWindow& FSlideWin;
    bool FUseDeflate64;
    std::unique_ptr<TToken[]> FTokens;
    std::size_t FTokenCount = 0;
    std::size_t FNextCheck = kTokensPerCheck;
    std::int64_t FStartOfs;
    std::int64_t FStoredSize = 0;
    std::int64_t FStoredRead = 0;
    std::array<int, kLiteralSymbols> FLitBuckets;
    std::array<int, kDistanceSymbols64> FDistBuckets;
};

}  // namespace zep
