// Two decoders share the work. The quick one takes ordinary tokens while both buffers have room, and stops in
// front of anything else. The careful one takes a single token of any kind, and alone raises errors.
#include "engine/deflate/decode_data.h"

namespace zep {
namespace {

int DecodeDistance(TDfInBitStream& reader, const TDfDecodeHuffmanTree& tree, bool useDeflate64) {
    const std::uint32_t bits = reader.PeekBits(tree.LookupBitLength() + kMaxDistanceExtraBits);
    const TCodeEntry entry = tree.DecodeFirst(bits);
    if (const int symbols = DistanceSymbolsOf(useDeflate64); entry.Value >= symbols) {
        throw EInternalInflateError("decoded an invalid distance symbol: greater than " + std::to_string(symbols - 1) +
                                    " [DecodeData]");
    }
    reader.DiscardBits(entry.TotalBits);
    return kDistanceBase[entry.Value] + static_cast<int>(entry.ExtraValue(bits));
}

// False at the end of the block.
bool DecodeCarefully(TDfInBitStream& reader, TDfOutputWindow& window, const TDfDecodeHuffmanTree& literalTree,
                     const TDfDecodeHuffmanTree& distanceTree, bool useDeflate64) {
    const std::uint32_t bits = reader.PeekBits(literalTree.LookupBitLength() + kMaxLengthExtraBits);
    const TCodeEntry entry = literalTree.DecodeFirst(bits);
    const int symbol = entry.Value;
    if (symbol > kLongLengthSymbol) {
        throw EInternalInflateError("decoded an invalid length symbol: greater than 285 [DecodeData]");
    }

    const bool isPlainLongest = symbol == kLongLengthSymbol && !useDeflate64;
    reader.DiscardBits(isPlainLongest ? entry.Length : entry.TotalBits);
    if (symbol < kEndOfBlock) {
        window.AddLiteral(static_cast<std::byte>(symbol));
    } else if (symbol > kEndOfBlock) {
        const int length = isPlainLongest
                               ? kMaxMatch
                               : kLengthBase[symbol - kFirstLengthSymbol] + static_cast<int>(entry.ExtraValue(bits));
        window.AddLenDist(length, DecodeDistance(reader, distanceTree, useDeflate64));
    }
    return symbol != kEndOfBlock;
}

// A decode table that is asked at its front first. That is sound unless the code is oversubscribed.
class TQuickTable {
public:
    explicit TQuickTable(const TDfDecodeHuffmanTree& tree)
        : FEntries(tree.Decodes()), FMask((1U << tree.LookupBitLength()) - 1) {}

    TCodeEntry Find(std::uint64_t bits) const {
        const TCodeEntry entry = FEntries[bits & ((1U << kFrontBits) - 1)];
        if (entry.Length <= kFrontBits) [[likely]]
            return entry;
        return FEntries[bits & FMask];
    }

private:
    static constexpr int kFrontBits = TDfDecodeHuffmanTree::kFrontBits;

    const TCodeEntry* FEntries;
    std::uint32_t FMask;
};

// A refill loads all 64 bits, whatever it counts. So after the longest match, one more code can be looked up.
constexpr int kMaxQuickMatchBits = 2 * kMaxCodeLength + kMaxShortLengthExtraBits + kMaxDistanceExtraBits;
static_assert(kMaxQuickMatchBits <= TBitCursor::kRefilledBits && kMaxQuickMatchBits + kMaxCodeLength <= 64);

void DecodeQuickly(TDfInBitStream& reader, TDfOutputWindow& window, const TQuickTable literals,
                   const TQuickTable distances, bool useDeflate64) {
    TBitCursor in = reader.Cursor();
    const std::byte* const inEnd = reader.BufferEnd();
    std::byte* out = window.Current();
    const std::byte* const outLimit = window.DirectLimit();
    const std::byte* const history = window.History();
    const int distanceSymbols = DistanceSymbolsOf(useDeflate64);
    const auto hasRoom = [&] { return inEnd - in.Next >= TBitCursor::kRefillBytes && out < outLimit; };

    if (!hasRoom()) return;
    in.Refill();
    // The next code is always looked up early, so that neither a refill nor a copy delays it.
    TCodeEntry entry = literals.Find(in.Bits);
    while (hasRoom()) {
        in.Refill();
        if (entry.Value < kEndOfBlock) {
            *out++ = static_cast<std::byte>(entry.Value);
            in.Drop(entry.TotalBits);
            entry = literals.Find(in.Bits);
            continue;
        }

        TBitCursor ahead = in;
        std::size_t length = kMaxMatch;
        if (entry.Value > kEndOfBlock && entry.Value < kLongLengthSymbol) [[likely]] {
            length = kLengthBase[entry.Value - kFirstLengthSymbol] + entry.ExtraValue(ahead.Bits);
            ahead.Drop(entry.TotalBits);
        } else if (entry.Value == kLongLengthSymbol && !useDeflate64) {
            ahead.Drop(entry.Length);
        } else {
            break;
        }

        const TCodeEntry distanceEntry = distances.Find(ahead.Bits);
        if (distanceEntry.Value >= distanceSymbols) [[unlikely]]
            break;
        const std::ptrdiff_t distance = kDistanceBase[distanceEntry.Value] + distanceEntry.ExtraValue(ahead.Bits);
        if (distance > out - history) [[unlikely]]
            break;
        ahead.Drop(distanceEntry.TotalBits);

        in = ahead;
        entry = literals.Find(in.Bits);
        CopyMatch(out, length, distance);
        out += length;
    }
    reader.Cursor() = in;
    window.Current() = out;
}

}  // namespace

void DecodeData(TDfInBitStream& reader, TDfOutputWindow& window, const TDfDecodeHuffmanTree& literalTree,
                const TDfDecodeHuffmanTree& distanceTree, bool useDeflate64) {
    const bool mayHurry = !literalTree.IsOversubscribed() && !distanceTree.IsOversubscribed();
    do {
        if (mayHurry) DecodeQuickly(reader, window, TQuickTable(literalTree), TQuickTable(distanceTree), useDeflate64);
    } while (DecodeCarefully(reader, window, literalTree, distanceTree, useDeflate64));
}

}  // namespace zep
