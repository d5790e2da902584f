#include "engine/deflate/block_writer.h"

#include <algorithm>

#include "engine/deflate/code_len_stream.h"
#include "engine/deflate/package_merge.h"

namespace zep {
namespace {

using enum TDfHuffmanUsage;

void WriteBlockHeader(TDfOutBitStream& writer, bool isFinal, TBlockType type) {
    writer.WriteBit(isFinal);
    writer.WriteBits(static_cast<std::uint32_t>(type), kBlockTypeBits);
}

void WriteCount(TDfOutBitStream& writer, TCountField field, int count) {
    writer.WriteBits(count - field.Minimum, field.Bits);
}

void WriteEndOfBlock(TDfOutBitStream& writer, const TDfDecodeHuffmanTree& literalTree) {
    const TCodeEntry code = literalTree.Encode(kEndOfBlock);
    writer.WriteBits(code.Value, code.Length);
}

// Gives the lengths up to the last symbol that has one.
std::span<std::uint8_t> GenerateUsedLengths(std::span<const int> weights, std::span<std::uint8_t> room) {
    GenerateCodeLengths(kMaxCodeLength, weights, room);
    std::size_t count = weights.size();
    while (room[count - 1] == 0) --count;
    return room.first(count);
}

// The best codes for one block, and the header that tells them.
class TDynamicCodes {
public:
    explicit TDynamicCodes(const TDfLZStream& tokens) : FTokens(tokens) {
        const std::span<std::uint8_t> lengths(FLengths);
        FLiteralLengths = GenerateUsedLengths(tokens.LitBuckets(), lengths);
        FDistanceLengths = GenerateUsedLengths(tokens.DistBuckets(), lengths.subspan(FLiteralLengths.size()));
        FHeader.Build(lengths.first(FLiteralLengths.size() + FDistanceLengths.size()));

        GenerateCodeLengths(kMaxCodeLengthCodeLength, FHeader.Buckets(), FCodeLengthLengths);
        while (FCodeLengthCount > kCodeLengthCountField.Minimum &&
               FCodeLengthLengths[kCodeLengthOrder[FCodeLengthCount - 1]] == 0) {
            --FCodeLengthCount;
        }
    }

    std::int64_t CalcDynamicBitCount() const {
        int headerBits = kLiteralCountField.Bits + kDistanceCountField.Bits + kCodeLengthCountField.Bits +
                         kCodeLengthCodeLengthBits * FCodeLengthCount;
        for (int symbol = 0; symbol < kCodeLengthSymbols; ++symbol) {
            const int extraBits = symbol >= kRepeatPrevious ? RunFieldOf(symbol).Bits : 0;
            headerBits += FHeader.Buckets()[symbol] * (FCodeLengthLengths[symbol] + extraBits);
        }
        return headerBits + FTokens.EncodedSize(FLiteralLengths, FDistanceLengths);
    }

    void WriteBlock(bool isFinal, TDfOutBitStream& writer) const {
        WriteBlockHeader(writer, isFinal, TBlockType::Dynamic);
        WriteCount(writer, kLiteralCountField, static_cast<int>(FLiteralLengths.size()));
        WriteCount(writer, kDistanceCountField, static_cast<int>(FDistanceLengths.size()));
        WriteCount(writer, kCodeLengthCountField, FCodeLengthCount);
        for (const int symbol : std::span(kCodeLengthOrder).first(FCodeLengthCount)) {
            writer.WriteBits(FCodeLengthLengths[symbol], kCodeLengthCodeLengthBits);
        }
        FHeader.Encode(writer, MakeCodeLengthTree(FCodeLengthLengths, huEncoding));

        const TDfDecodeHuffmanTree literalTree = MakeLiteralTree(FLiteralLengths, huEncoding);
        FTokens.Encode(writer, literalTree, MakeDistanceTree(FDistanceLengths, huEncoding));
        WriteEndOfBlock(writer, literalTree);
    }

private:
    const TDfLZStream& FTokens;
    std::array<std::uint8_t, kLiteralSymbols + kDistanceSymbols64> FLengths;  // adjacent, as a run may cover both
    std::span<std::uint8_t> FLiteralLengths;
    std::span<std::uint8_t> FDistanceLengths;
    TDfCodeLenStream FHeader;
    std::array<std::uint8_t, kCodeLengthSymbols> FCodeLengthLengths;
    int FCodeLengthCount = kCodeLengthSymbols;
};

TBlockType SmallestType(const TDfLZStream& tokens, const TDynamicCodes& codes) {
    const std::int64_t storedBits = (tokens.StoredSize() + static_cast<int>(sizeof(TStoredHeader))) * 8;
    const std::int64_t staticBits = tokens.StaticSize();
    const std::int64_t dynamicBits = codes.CalcDynamicBitCount();
    if (storedBits < std::min(staticBits, dynamicBits)) return TBlockType::Stored;
    return staticBits < dynamicBits ? TBlockType::Static : TBlockType::Dynamic;
}

}  // namespace

void WriteStoredBlocks(bool isFinal, TDfLZStream& tokens, TDfOutBitStream& writer) {
    for (std::int64_t rest = tokens.StoredSize(); rest > 0;) {
        const auto length = static_cast<std::uint16_t>(std::min<std::int64_t>(rest, kMaxStoredLength));
        rest -= length;
        WriteBlockHeader(writer, isFinal && rest == 0, TBlockType::Stored);
        writer.AlignToByte();
        const TStoredHeader header = StoredHeaderFor(length);
        writer.WriteBuffer(std::as_bytes(std::span(&header, 1)));
        writer.WriteBuffer(tokens.ReadStoredBuffer(length));
    }
}

void WriteStaticBlock(bool isFinal, const TDfLZStream& tokens, TDfOutBitStream& writer) {
    WriteBlockHeader(writer, isFinal, TBlockType::Static);
    tokens.Encode(writer, FixedLiteralTree(), FixedDistanceTree());
    WriteEndOfBlock(writer, FixedLiteralTree());
}

void WriteDynamicBlock(bool isFinal, bool checkSizes, TDfLZStream& tokens, TDfOutBitStream& writer) {
    const TDynamicCodes codes(tokens);
    switch (checkSizes ? SmallestType(tokens, codes) : TBlockType::Dynamic) {
        case TBlockType::Stored: WriteStoredBlocks(isFinal, tokens, writer); break;
        case TBlockType::Static: WriteStaticBlock(isFinal, tokens, writer); break;
        case TBlockType::Dynamic: codes.WriteBlock(isFinal, writer); break;
    }
}

}  // namespace zep
