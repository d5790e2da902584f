#include "engine/deflate/lz_stream.h"

#include <numeric>

namespace zep {
namespace {

// The pen holds a whole match, unless it has the long length of the 64 KB variant.
static_assert(2 * kMaxCodeLength + kMaxShortLengthExtraBits + kMaxDistanceExtraBits <= TBitPen::kRoomAfterStore);

// A block is only stored when that beats the static code, which limits the bytes that it can cover. The window has
// to remember them, and the first byte of a match that is not yet a token.
constexpr int kMaxStaticTokenBits = kFixedLiteralLengths[kLongLengthSymbol] + kMaxLengthExtraBits +
                                    kFixedDistanceLengths.back() + kMaxDistanceExtraBits;
static_assert((TDfLZStream::kMaxTokens + TDfLZStream::kSpareTokens) * kMaxStaticTokenBits / 8 <
              TDfInputWindow::kRememberedBytes);

}  // namespace

TDfLZStream::TDfLZStream(const TDfInputWindow& window, bool useDeflate64)
    : FSlideWin(window),
      FUseDeflate64(useDeflate64),
      FTokens(std::make_unique_for_overwrite<TToken[]>(kMaxTokens + kSpareTokens)),
      FStartOfs(window.Position()) {
    Clear();
}

void TDfLZStream::Clear() {
    FTokenCount = 0;
    FNextCheck = kTokensPerCheck;
    FStartOfs += FStoredSize;
    FStoredSize = 0;
    Rewind();
    FLitBuckets = {};
    FLitBuckets[kEndOfBlock] = 1;
    FDistBuckets = {};
}

void TDfLZStream::AddLiterals(std::span<const std::byte> literals) {
    TToken* token = &FTokens[FTokenCount];
    for (const std::byte literal : literals) {
        const auto symbol = std::to_integer<std::uint8_t>(literal);
        ++FLitBuckets[symbol];
        *token++ = {0, symbol};
    }
    FTokenCount += literals.size();
    FStoredSize += std::ssize(literals);
}

int TDfLZStream::LenDistCount() const { return std::accumulate(FDistBuckets.begin(), FDistBuckets.end(), 0); }

std::span<const std::byte> TDfLZStream::ReadStoredBuffer(int count) {
    const std::int64_t offset = FStartOfs + FStoredRead;
    FStoredRead += count;
    return FSlideWin.ReadBuffer(offset, count);
}

// A block that mostly has literals and yet packs well is closed early, so that the next gets codes of its own.
bool TDfLZStream::IsFull() {
    if (FTokenCount >= kMaxTokens) return true;
    FNextCheck += kTokensPerCheck;
    return LenDistCount() < LiteralCount() && ApproxSize() < FStoredSize / 2;
}

std::int64_t TDfLZStream::ApproxSize() const {
    constexpr int kBitsPerMatch = 13;
    constexpr int kBitsPerLiteral = 8;
    const int extraBits = std::inner_product(FDistBuckets.begin(), FDistBuckets.end(), kDistanceExtraBits.begin(), 0);
    return (kBitsPerMatch * LenDistCount() + kBitsPerLiteral * LiteralCount() + extraBits) / 8;
}

std::int64_t TDfLZStream::EncodedSize(std::span<const std::uint8_t> literalLengths,
                                      std::span<const std::uint8_t> distanceLengths) const {
    std::int64_t bits = 0;
    for (int symbol = 0; symbol < std::min<int>(std::ssize(literalLengths), kLiteralSymbols); ++symbol) {
        const int extraBits = symbol > kEndOfBlock ? LengthExtraBitsOf(symbol, FUseDeflate64) : 0;
        bits += FLitBuckets[symbol] * (literalLengths[symbol] + extraBits);
    }
    for (int symbol = 0; symbol < std::ssize(distanceLengths); ++symbol) {
        bits += FDistBuckets[symbol] * (distanceLengths[symbol] + kDistanceExtraBits[symbol]);
    }
    return bits;
}

// Once for each symbol here, instead of once for each token.
void TDfLZStream::RequireCodes(const TDfDecodeHuffmanTree& literalTree,
                               const TDfDecodeHuffmanTree& distanceTree) const {
    for (int symbol = 0; symbol < kLiteralSymbols; ++symbol) {
        if (FLitBuckets[symbol] > 0) literalTree.Encode(symbol);
    }
    for (int symbol = 0; symbol < kDistanceSymbols64; ++symbol) {
        if (FDistBuckets[symbol] == 0) continue;
        Require(symbol < DistanceSymbolsOf(FUseDeflate64),
                "TDfLZStream.Encode: a Deflate64 distance symbol has been generated for Deflate");
        distanceTree.Encode(symbol);
    }
}

void TDfLZStream::Encode(TDfOutBitStream& writer, const TDfDecodeHuffmanTree& literalTree,
                         const TDfDecodeHuffmanTree& distanceTree) const {
    RequireCodes(literalTree, distanceTree);
    const TCodeEntry* const literalCodes = literalTree.Encodes();
    const TCodeEntry* const distanceCodes = distanceTree.Encodes();

    TBitPen pen = writer.Pen();
    for (const TToken token : std::span(FTokens.get(), FTokenCount)) {
        if (token.LengthLessOne == 0) {
            pen.Add(literalCodes[token.Value].Value, literalCodes[token.Value].Length);
            writer.WriteMoreBits(pen);
            continue;
        }

        const int length = token.LengthLessOne + 1;
        const int symbol = SymbolTranslator.TranslateLength(length);
        const TCodeEntry code = literalCodes[symbol];
        if (symbol == kLongLengthSymbol && !FUseDeflate64) {
            pen.Add(code.Value, code.Length);
        } else {
            pen.Add(code.FollowedBy(length - kLengthBase[symbol - kFirstLengthSymbol]), code.TotalBits);
            if (symbol == kLongLengthSymbol) writer.WriteMoreBits(pen);
        }

        const int distance = token.Value + 1;
        const int distanceSymbol = SymbolTranslator.TranslateDistance(distance);
        const TCodeEntry distanceCode = distanceCodes[distanceSymbol];
        pen.Add(distanceCode.FollowedBy(distance - kDistanceBase[distanceSymbol]), distanceCode.TotalBits);
        writer.WriteMoreBits(pen);
    }
    writer.Pen() = pen;
}

}  // namespace zep
