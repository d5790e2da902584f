#include "engine/deflate/inflate.h"

#include <algorithm>
#include <array>

#include "engine/deflate/decode_data.h"
#include "engine/deflate/logger.h"

namespace zep {
namespace {

using enum TDeflateOption;
using enum TDfHuffmanUsage;

constexpr std::size_t kStoredPieceSize = 16 << 10;

void InflateStoredBlock(TDfInBitStream& reader, TDfOutputWindow& window) {
    reader.AlignToByte();
    TStoredHeader header;
    reader.ReadBuffer(std::as_writable_bytes(std::span(&header, 1)));
    if (header != StoredHeaderFor(header.Length)) {
        throw EInternalInflateError("invalid stored block (length and NOT length do not match) [InflateStoredBlock]");
    }

    std::array<std::byte, kStoredPieceSize> buffer;
    for (std::size_t rest = header.Length; rest > 0;) {
        const std::span<std::byte> piece(buffer.data(), std::min(rest, buffer.size()));
        reader.ReadBuffer(piece);
        window.AddBuffer(piece);
        rest -= piece.size();
    }
}

void InflateFixedBlock(TDfInBitStream& reader, TDfOutputWindow& window, bool useDeflate64) {
    DecodeData(reader, window, FixedLiteralTree(), FixedDistanceTree(), useDeflate64);
}

int ReadCount(TDfInBitStream& reader, TCountField field) {
    return field.Minimum + static_cast<int>(reader.ReadBits(field.Bits));
}

TDfDecodeHuffmanTree ReadCodeLengthTree(TDfInBitStream& reader, int count) {
    std::array<std::uint8_t, kCodeLengthSymbols> lengths{};
    for (const int symbol : std::span(kCodeLengthOrder).first(count)) {
        lengths[symbol] = reader.ReadBits(kCodeLengthCodeLengthBits);
    }
    return MakeCodeLengthTree(lengths, huDecoding);
}

[[noreturn]] void FailInCodeLengths(const std::string& problem) {
    throw EInternalInflateError(problem + " {ReadLitDistCodeLengths}");
}

void ReadLitDistCodeLengths(TDfInBitStream& reader, const TDfDecodeHuffmanTree& tree, std::span<std::uint8_t> lengths) {
    for (auto next = lengths.begin(); next != lengths.end();) {
        const std::uint32_t bits = reader.PeekBits(tree.LookupBitLength() + RunFieldOf(kLongZeroRun).Bits);
        const TCodeEntry entry = tree.DecodeFirst(bits);
        const int symbol = entry.Value;
        if (symbol >= kCodeLengthSymbols) FailInCodeLengths("decoded a symbol not between 0 and 18");
        if (entry.Length == 0 || entry.Length > tree.LookupBitLength()) {
            FailInCodeLengths("decoded a code length out of range");
        }
        reader.DiscardBits(entry.TotalBits);
        if (symbol < kRepeatPrevious) {
            *next++ = symbol;
            continue;
        }

        const int count = RunFieldOf(symbol).Minimum + static_cast<int>(entry.ExtraValue(bits));
        if (count > lengths.end() - next) FailInCodeLengths("decoded a run that passes the last code length");
        if (symbol == kRepeatPrevious && next == lengths.begin()) FailInCodeLengths("decoded a repeat of no length");
        next = std::fill_n(next, count, symbol == kRepeatPrevious ? next[-1] : 0);
    }
}

void InflateDynamicBlock(TDfInBitStream& reader, TDfOutputWindow& window, bool useDeflate64) {
    const int literalCount = ReadCount(reader, kLiteralCountField);
    const int distanceCount = ReadCount(reader, kDistanceCountField);
    const int codeLengthCount = ReadCount(reader, kCodeLengthCountField);
    if (literalCount > kLiteralSymbols) {
        throw EInternalInflateError(
            "count of literal codes in dynamic block is greater than 286 [InflateDynamicBlock]");
    }
    if (distanceCount > DistanceSymbolsOf(useDeflate64)) {
        throw EInternalInflateError(
            "count of distance codes in dynamic block is greater than 30 [InflateDynamicBlock]");
    }

    std::array<std::uint8_t, kLiteralSymbols + kDistanceSymbols64> buffer;
    const std::span<std::uint8_t> lengths = std::span(buffer).first(literalCount + distanceCount);
    ReadLitDistCodeLengths(reader, ReadCodeLengthTree(reader, codeLengthCount), lengths);
    DecodeData(reader, window, MakeLiteralTree(lengths.first(literalCount), huDecoding),
               MakeDistanceTree(lengths.last(distanceCount), huDecoding), useDeflate64);
}

void InflateBlocks(TDfInBitStream& reader, TDfOutputWindow& window, bool useDeflate64) {
    for (bool isFinal = false; !isFinal;) {
        isFinal = reader.ReadBit();
        switch (static_cast<TBlockType>(reader.ReadBits(kBlockTypeBits))) {
            case TBlockType::Stored: InflateStoredBlock(reader, window); break;
            case TBlockType::Static: InflateFixedBlock(reader, window, useDeflate64); break;
            case TBlockType::Dynamic: InflateDynamicBlock(reader, window, useDeflate64); break;
            default: throw EInternalInflateError("starting new block, but invalid block type [Inflate]");
        }
    }
    reader.CheckNotCutShort();
}

// Gives the checksum, or 0 when it was told to stop.
std::uint32_t InflateUntilStopped(TDfInBitStream& reader, TDfOutputWindow& window, bool useDeflate64, TLogger* log) {
    try {
        InflateBlocks(reader, window, useDeflate64);
        return window.Checksum();
    } catch (const EPartSizedInflate&) {
        return 0;
    } catch (const EAbortProgress&) {
        return 0;
    } catch (const EInternalInflateError& error) {
        if (log != nullptr) log->WriteLine(std::string("Internal exception raised: ") + error.what());
        throw EInflateError(error.what());
    }
}

}  // namespace

std::uint32_t Inflate(TStream& source, TStream& dest, TDeflateHelper* helper) {
    TDeflateHelper settings;
    if (helper != nullptr) settings.Assign(*helper);
    const TDeflateOptions options = settings.Options();
    const std::unique_ptr<TLogger> log = StartCodecLog(settings.LogFile, "INFLATING STREAM...");

    TDfInBitStream reader(source, TCodecProgress(settings, source));
    TDfOutputWindow window(dest, options, settings.PartialSize);
    const std::int64_t sourceStart = source.Position();
    const std::int64_t destStart = window.Position();
    const auto settleStreams = [&] {
        window.Flush();
        reader.GiveBack();
    };

    std::uint32_t checksum = 0;
    try {
        checksum = InflateUntilStopped(reader, window, options.Has(OptionDeflate64), log.get());
    } catch (...) {
        settleStreams();
        throw;
    }
    settleStreams();

    if (helper != nullptr) {
        helper->CompressedSize = source.Position() - sourceStart;
        helper->NormalSize = window.Position() - destStart;
    }
    return checksum;
}

}  // namespace zep
