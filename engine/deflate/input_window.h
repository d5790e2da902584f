// The encoder's view of its source: the bytes around the current position, and the search for repeats among them.
//
// Every position is linked to the nearest earlier one whose first three bytes have the same hash. These chains do
// not depend on the matches that are chosen, so they are made in one tight loop as the bytes arrive.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>

#include "engine/deflate/checksum.h"
#include "engine/deflate/progress.h"
#include "engine/deflate/translator.h"
#include "platform/stream.h"

namespace zep {

struct TDfMatch {
    int maLen = 0;  // 0 for none
    int maDist = 0;
    std::byte maLit{};  // the byte at the position that was searched
};

class TDfInputWindow {
public:
    // So many bytes behind the current position can be had again from ReadBuffer.
    static constexpr int kRememberedBytes = 176 << 10;

    TDfInputWindow(TStream& stream, const TDeflateHelper& settings, TCodecProgress progress);

    // The nearest of the longest matches that beat `prevMatch`, among the first ChainLen candidates or up to the
    // first of `ampleLength` bytes. At least three bytes must lie ahead.
    TDfMatch FindLongestMatch(int ampleLength, const TDfMatch& prevMatch) const;

    // The next bytes, up to `most`, at which that search would find nothing; there may be more. Where matches are
    // rare this is much faster than searching. Advancing over them at once misses no progress step.
    std::span<const std::byte> UnmatchedAhead(int most) const;

    void Advance(int count) {
        FCurrent += count;
        if (FCurrent >= FNextStop) [[unlikely]]
            Stop();
    }

    void AdvanceByOne() { Advance(1); }

    // For the last bytes, which are too few to search.
    std::byte GetNextChar() { return FData->Bytes[FCurrent++]; }

    int GetNextKeyLength() const { return static_cast<int>(std::min<TIndex>(FLookAheadEnd - FCurrent, kMinMatch)); }

    // Offsets count from where the source stood at first.
    std::int64_t Position() const { return FStartOffset + FCurrent; }
    std::span<const std::byte> ReadBuffer(std::int64_t offset, int count) const;

    // Of all that has been read.
    std::uint32_t Checksum() const { return FChecksum.Value(); }

    int ChainLen;

private:
    using TIndex = std::ptrdiff_t;  // into the buffer

    static constexpr int kHashBits = 14;
    static constexpr std::uint32_t kKeyMask = 0xFFFFFF;  // the first three bytes of a word
    static constexpr int kBufferSize = 768 << 10;
    static constexpr int kWordSize = sizeof(std::uint64_t);

    // A link holds kReach less the way back, so that 0 stands for "too far". Where that is taken at its word, it
    // leads to a candidate that is out of the window or fails the comparison.
    static constexpr int kReach = kMaxDistance64;

    // One allocation, of which a small source touches little but the heads.
    struct TData {
        std::array<int, 1 << kHashBits> HashHeads;  // the last index with that hash, plus kReach
        std::array<std::uint16_t, kBufferSize> HashChains;
        std::array<std::byte, kBufferSize + kWordSize> Bytes;  // whole words are loaded, also at the end
    };

    TIndex WindowStart(TIndex index) const { return std::max<TIndex>(index - FWinSize, 0); }
    TIndex Predecessor(TIndex index) const { return index - kReach + TIndex{FData->HashChains[index]}; }
    std::uint32_t KeyAt(TIndex index) const { return LoadLittleEndian<std::uint32_t>(&FData->Bytes[index]) & kKeyMask; }
    bool MayMatch(TIndex index) const;

    void Stop();
    void FillLookAhead();
    void ReadMore();
    void Slide();
    void LinkNewPositions();

    TStream& FStream;
    TCodecProgress FProgress;
    TChecksum FChecksum;
    TIndex FWinSize;
    TIndex FMaxMatchLen;
    std::unique_ptr<TData> FData;
    std::int64_t FStartOffset = 0;  // of the buffer
    TIndex FCurrent = 0;
    TIndex FNextStop = 0;  // from here on, there may be progress to report or more to read
    TIndex FLinkedEnd = 0;
    TIndex FLookAheadEnd = 0;
    bool FSourceEnded = false;
};

// How many bytes are the same, up to `limit`. Reads up to seven bytes more.
inline int CommonLength(const std::byte* first, const std::byte* second, int limit) {
    for (int length = 0; length < limit; length += sizeof(std::uint64_t)) {
        const auto difference =
            LoadLittleEndian<std::uint64_t>(first + length) ^ LoadLittleEndian<std::uint64_t>(second + length);
        if (difference != 0) return std::min(length + std::countr_zero(difference) / 8, limit);
    }
    return limit;
}

// The encoder spends its time here, and most searches are too short to pay for a call.
[[gnu::always_inline]] inline TDfMatch TDfInputWindow::FindLongestMatch(int ampleLength,
                                                                        const TDfMatch& prevMatch) const {
    TDfMatch match{.maLit = FData->Bytes[FCurrent]};
    const int longest = static_cast<int>(std::min(FLookAheadEnd - FCurrent, FMaxMatchLen));
    if (prevMatch.maLen >= longest) return match;
    const int ample = std::min(ampleLength, longest);
    int best = std::max(prevMatch.maLen, kMinMatch - 1);
    int budget = best >= ample ? ChainLen / 4 : ChainLen;

    // Only a candidate that agrees in the word which ends behind the best match can beat it.
    const std::byte* probes = &FData->Bytes[std::max(best - kMinMatch, 0)];
    std::uint32_t probeMask = best < kMinMatch ? kKeyMask : ~0U;
    auto probe = LoadLittleEndian<std::uint32_t>(probes + FCurrent);

    const TIndex start = WindowStart(FCurrent);
    for (TIndex candidate = Predecessor(FCurrent); candidate >= start && budget > 0;
         candidate = Predecessor(candidate), --budget) {
        if (((LoadLittleEndian<std::uint32_t>(probes + candidate) ^ probe) & probeMask) != 0) [[likely]]
            continue;
        const int length = CommonLength(&FData->Bytes[candidate], &FData->Bytes[FCurrent], longest);
        if (length <= best) continue;
        match.maLen = length;
        match.maDist = static_cast<int>(FCurrent - candidate);
        if (length >= ample) break;
        best = length;
        probes = &FData->Bytes[best - kMinMatch];
        probeMask = ~0U;
        probe = LoadLittleEndian<std::uint32_t>(probes + FCurrent);
    }
    return match;
}

}  // namespace zep
