#include "engine/deflate/input_window.h"

#include <utility>

namespace zep {
namespace {

constexpr int kReadSize = 32 << 10;  // small enough for the new bytes and their links to stay in the cache
constexpr int kProgressInterval = 4096;
constexpr int kHashShift = 5;

}  // namespace

TDfInputWindow::TDfInputWindow(TStream& stream, const TDeflateHelper& settings, TCodecProgress progress)
    : ChainLen(settings.ChainLength()),
      FStream(stream),
      FProgress(std::move(progress)),
      FChecksum(settings.Options()),
      FWinSize(std::max(settings.WindowSize(), 0)),
      FMaxMatchLen(kMaxEncodedMatch64),
      FData(std::make_unique_for_overwrite<TData>()) {
    if (!settings.Options().Has(TDeflateOption::OptionDeflate64)) {
        FWinSize = std::min<TIndex>(FWinSize, kMaxDistance);
        FMaxMatchLen = kMaxMatch;
    }
    FData->HashHeads.fill(0);
    FillLookAhead();
}

// In data that does not compress, chains are short and lead nowhere, and the time goes into mispredicting where they
// end. So the first steps are taken in any case, marking time at the window's start if need be.
inline bool TDfInputWindow::MayMatch(TIndex index) const {
    constexpr int kBlindSteps = 4;
    const TIndex start = WindowStart(index);
    const std::uint32_t key = KeyAt(index);
    TIndex candidate = index;
#pragma GCC unroll kBlindSteps
    for (int step = 0; step < kBlindSteps; ++step) {
        candidate = std::max(Predecessor(candidate), start);
        if (KeyAt(candidate) == key) return true;
    }
    for (int step = kBlindSteps; step < ChainLen; ++step) {
        candidate = Predecessor(candidate);
        if (candidate < start) break;
        if (KeyAt(candidate) == key) return true;
    }
    return false;
}

std::span<const std::byte> TDfInputWindow::UnmatchedAhead(int most) const {
    const TIndex limit = std::min({FCurrent + most, FNextStop, FLinkedEnd});
    TIndex end = FCurrent;
    while (end < limit && !MayMatch(end)) ++end;
    return std::span(FData->Bytes).subspan(FCurrent, end - FCurrent);
}

std::span<const std::byte> TDfInputWindow::ReadBuffer(std::int64_t offset, int count) const {
    const std::int64_t index = offset - FStartOffset;
    Require(index >= 0 && index + count <= FLookAheadEnd, "TDfInputWindow.ReadBuffer: these bytes are not at hand");
    return std::span(FData->Bytes).subspan(index, count);
}

void TDfInputWindow::Stop() {
    Require(FCurrent <= FLookAheadEnd, "TDfInputWindow.Advance: seem to be advancing into the unknown");
    if (Position() % kProgressInterval == 0) FProgress.Report(Position());
    FillLookAhead();
}

// Afterwards the longest match lies ahead, unless the source ends before.
void TDfInputWindow::FillLookAhead() {
    while (!FSourceEnded && FLookAheadEnd - FCurrent < FMaxMatchLen) ReadMore();
    const TIndex lastWithoutStop = FSourceEnded ? FLookAheadEnd : FLookAheadEnd - FMaxMatchLen;
    FNextStop = std::min<TIndex>(lastWithoutStop + 1, FCurrent + kProgressInterval - Position() % kProgressInterval);
}

void TDfInputWindow::ReadMore() {
    if (FLookAheadEnd + kReadSize > kBufferSize) Slide();
    const std::span<std::byte> room = std::span(FData->Bytes).subspan(FLookAheadEnd);
    const std::size_t count = FStream.Read(room.first(kReadSize));
    FChecksum.Update(room.first(count));
    std::ranges::fill(room.subspan(count, kWordSize), std::byte{});
    FLookAheadEnd += static_cast<TIndex>(count);
    FSourceEnded = count == 0;
    LinkNewPositions();
}

void TDfInputWindow::Slide() {
    static_assert(kRememberedBytes >= kReach && kRememberedBytes + kMaxEncodedMatch64 + kReadSize < kBufferSize);
    const TIndex shift = FCurrent - kRememberedBytes;
    auto& [heads, chains, bytes] = *FData;
    std::copy(bytes.begin() + shift, bytes.begin() + FLookAheadEnd, bytes.begin());
    std::copy(chains.begin() + FCurrent - kReach, chains.begin() + FLookAheadEnd,
              chains.begin() + kRememberedBytes - kReach);
    for (int& head : heads) head = std::max(head - static_cast<int>(shift), 0);

    FStartOffset += shift;
    FCurrent -= shift;
    FLinkedEnd -= shift;
    FLookAheadEnd -= shift;
}

void TDfInputWindow::LinkNewPositions() {
    auto& [heads, chains, bytes] = *FData;
    const auto end = static_cast<int>(FLookAheadEnd - (kMinMatch - 1));
    if (FLinkedEnd >= end) return;

    const auto byteAt = [data = bytes.data()](TIndex index) { return std::to_integer<unsigned>(data[index]); };
    unsigned hash = byteAt(FLinkedEnd) << kHashShift ^ byteAt(FLinkedEnd + 1);
    for (auto index = static_cast<int>(FLinkedEnd); index < end; ++index) {
        hash = hash << kHashShift ^ byteAt(index + 2);
        const int previous = std::exchange(heads[hash % heads.size()], index + kReach);
        chains[index] = std::max(previous - index, 0);
    }
    FLinkedEnd = end;
}

}  // namespace zep
