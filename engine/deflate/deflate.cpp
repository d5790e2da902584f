#include "engine/deflate/deflate.h"

#include <bit>
#include <limits>
#include <optional>
#include <utility>

#include "engine/deflate/block_writer.h"
#include "engine/deflate/logger.h"

namespace zep {
namespace {

using enum TDeflateOption;

constexpr int kUnlimited = std::numeric_limits<int>::max();

// None when the smallest type is to be chosen for each block.
std::optional<TBlockType> OnlyBlockType(TDeflateOptions options) {
    const int count = options.Has(OptionStored) + options.Has(OptionStatic) + options.Has(OptionDynamic);
    Require(count > 0, "Deflate: aHelper.Options must enable some kind of archiving");
    if (count > 1) return std::nullopt;
    if (options.Has(OptionStored)) return TBlockType::Stored;
    return options.Has(OptionStatic) ? TBlockType::Static : TBlockType::Dynamic;
}

void ResolveLengths(TDeflateHelper& settings) {
    if (!settings.Options().Has(OptionLazyMatching)) settings.SetMaxLazyLength(0);
    if (settings.AmpleLength() == TDeflateHelper::kNoLimit) settings.SetAmpleLength(kUnlimited);
    if (settings.MaxLazyLength() == TDeflateHelper::kNoLimit) settings.SetMaxLazyLength(kUnlimited);
    if (settings.ChainLength() == TDeflateHelper::kNoLimit) settings.SetChainLength(kUnlimited);
}

// A source that ends before its size is an EReadError.
std::uint32_t DeflateStoredOnly(TStream& source, TStream& dest, TDeflateOptions options,
                                const TCodecProgress& progress) {
    constexpr int kHeaderSize = 1 + sizeof(TStoredHeader);  // the first byte has the final bit and type 0
    const std::int64_t size =
        progress.IsOn() ? progress.StreamSize() : std::max<std::int64_t>(source.Size() - source.Position(), 0);
    TBytes block(kHeaderSize + std::min<std::int64_t>(size, kMaxStoredLength));
    TChecksum checksum(options);
    std::int64_t done = 0;
    do {
        const auto length = static_cast<std::uint16_t>(std::min<std::int64_t>(size - done, kMaxStoredLength));
        const std::span<std::byte> data = std::span(block).subspan(kHeaderSize, length);
        source.ReadBuffer(data);
        done += length;
        progress.Report(done);
        checksum.Update(data);
        block[0] = static_cast<std::byte>(done == size);
        StoreLittleEndian(&block[1], std::bit_cast<std::uint32_t>(StoredHeaderFor(length)));
        dest.WriteBuffer(std::span(block).first(kHeaderSize + length));
    } while (done < size);
    return checksum.Value();
}

// Lazy matching: a match is held back for one step, and gives way if a longer one starts at the next byte.
class TMatchingEncoder {
public:
    TMatchingEncoder(TStream& source, TStream& dest, TDeflateHelper& settings, const TCodecProgress& progress)
        : FSettings(settings),
          FOnlyType(OnlyBlockType(settings.Options())),
          FWindow(source, settings, progress),
          FTokens(FWindow, settings.Options().Has(OptionDeflate64)),
          FWriter(dest) {}

    std::uint32_t DeflateStaticDynamic() {
        TDfMatch pending;
        bool isFull = false;
        while (FWindow.GetNextKeyLength() == kMinMatch) {
            if (FTokens.StoredSize() == kTextSampleSize) [[unlikely]]
                AdjustToText();
            if (isFull) [[unlikely]]
                WriteBlock(false);
            isFull = Step(pending);
        }
        AddLastBytes(pending);
        WriteBlock(true);
        FWriter.Finish();
        return FWindow.Checksum();
    }

private:
    static constexpr int kTextSampleSize = 1024;
    static constexpr int kMissesInNoise = 16;
    static constexpr int kFarthestShortMatch = 4096;  // beyond it, three literals take fewer bits

    // Tells whether the block is full.
    bool Step(TDfMatch& pending) {
        const TDfMatch match = FWindow.FindLongestMatch(FSettings.AmpleLength(), pending);
        if (match.maLen == 0 || (match.maLen == kMinMatch && match.maDist > kFarthestShortMatch)) {
            if (pending.maLen > 0) return AddMatch(std::exchange(pending, {}));
            return AddUnmatched(match.maLit);
        }

        FMissesInARow = 0;
        const bool isFull = pending.maLen > 0 && FTokens.AddLiteral(pending.maLit);
        pending = match;
        FWindow.AdvanceByOne();
        return match.maLen >= FSettings.MaxLazyLength() ? AddMatch(std::exchange(pending, {})) : isFull;
    }

    bool AddUnmatched(std::byte literal) {
        FWindow.AdvanceByOne();
        if (FTokens.AddLiteral(literal)) return true;
        // The end of the text sample must be met by a step of its own.
        if (++FMissesInARow >= kMissesInNoise && FTokens.StoredSize() > kTextSampleSize) [[unlikely]]
            SkipNoise();
        return false;
    }

    void SkipNoise() {
        const std::span<const std::byte> literals = FWindow.UnmatchedAhead(FTokens.SafeRoom());
        if (literals.empty()) return;
        FTokens.AddLiterals(literals);
        FWindow.Advance(static_cast<int>(literals.size()));
    }

    // The window stands on the match's second byte.
    bool AddMatch(const TDfMatch& match) {
        FWindow.Advance(match.maLen - 1);
        return FTokens.AddLenDist(match.maLen, match.maDist);
    }

    void AddLastBytes(const TDfMatch& pending) {
        if (pending.maLen > 0) {
            Require(pending.maLen == kMinMatch, "DeflateStaticDynamic: previous match should be length 3");
            FTokens.AddLenDist(pending.maLen, pending.maDist);
            return;
        }
        while (FWindow.GetNextKeyLength() > 0) FTokens.AddLiteral(FWindow.GetNextChar());
    }

    // Data without zero bytes is probably text, which repays a longer search.
    void AdjustToText() {
        if (std::exchange(FHasSeenSample, true)) return;
        if (FSettings.PKZipOption() != 'n' || FTokens.LitBuckets()[0] > 0) return;
        FSettings.SetAmpleLength(2 * FSettings.AmpleLength());
        FSettings.SetMaxLazyLength(2 * FSettings.MaxLazyLength());
        FSettings.SetChainLength(2 * FSettings.ChainLength());
        FWindow.ChainLen = FSettings.ChainLength();
    }

    void WriteBlock(bool isFinal) {
        if (FOnlyType == TBlockType::Static) {
            WriteStaticBlock(isFinal, FTokens, FWriter);
        } else {
            WriteDynamicBlock(isFinal, !FOnlyType, FTokens, FWriter);
        }
        FTokens.Clear();
    }

    TDeflateHelper& FSettings;
    std::optional<TBlockType> FOnlyType;
    TDfInputWindow FWindow;
    TDfLZStream FTokens;
    TDfOutBitStream FWriter;
    bool FHasSeenSample = false;
    std::int64_t FMissesInARow = 0;
};

}  // namespace

std::uint32_t Deflate(TStream& source, TStream& dest, TDeflateHelper* helper) {
    TDeflateHelper settings;
    if (helper != nullptr) settings.Assign(*helper);
    const bool storesOnly = OnlyBlockType(settings.Options()) == TBlockType::Stored;
    const std::int64_t sourceStart = source.Position();
    const std::int64_t destStart = dest.Position();
    const TCodecProgress progress(settings, source);
    ResolveLengths(settings);
    const std::unique_ptr<TLogger> log = StartCodecLog(settings.LogFile, "DEFLATING STREAM...");

    try {
        const std::uint32_t checksum = storesOnly
                                           ? DeflateStoredOnly(source, dest, settings.Options(), progress)
                                           : TMatchingEncoder(source, dest, settings, progress).DeflateStaticDynamic();
        if (helper != nullptr) {
            helper->NormalSize = source.Position() - sourceStart;
            helper->CompressedSize = dest.Position() - destStart;
        }
        return checksum;
    } catch (const EInternalDeflateError& error) {
        throw EDeflateError(error.what());
    }
}

}  // namespace zep
