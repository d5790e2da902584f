#include "engine/deflate/output_window.h"

#include <algorithm>

namespace zep {
namespace {

constexpr int kHistorySize = kMaxDistance64;
constexpr int kWriteSize = 256 << 10;  // few system calls, and still in the cache when it is summed and written
constexpr int kWritePoint = kHistorySize + kWriteSize;
constexpr int kBufferSize = kWritePoint + kMaxMatch64 + kCopyMatchOverrun;

std::int64_t MaxPartSize(TDeflateOptions options) {
    return options.Has(TDeflateOption::OptionDeflate64) ? 96 << 10 : 64 << 10;
}

}  // namespace

TDfOutputWindow::TDfOutputWindow(TStream& stream, TDeflateOptions options, std::int64_t partSize)
    : FStream(stream),
      FChecksum(options),
      FTestOnly(options.Has(TDeflateOption::OptionTestOnly)),
      FPartSize(std::min(partSize, MaxPartSize(options))),
      FBuffer(std::make_unique_for_overwrite<std::byte[]>(kBufferSize)),
      FWritePoint(FBuffer.get() + kWritePoint),
      FPending(FBuffer.get()),
      FCurrent(FBuffer.get()) {}

void TDfOutputWindow::AddLiteral(std::byte literal) {
    SlideIfDue();
    *FCurrent++ = literal;
    CheckPartSize();
}

void TDfOutputWindow::AddLenDist(int length, int distance) {
    SlideIfDue();
    if (distance > FCurrent - History()) {
        throw EInternalInflateError("decoded a distance that lies before the start of the data [AddLenDist]");
    }
    CopyMatch(FCurrent, length, distance);
    FCurrent += length;
    CheckPartSize();
}

void TDfOutputWindow::AddBuffer(std::span<const std::byte> data) {
    while (!data.empty()) {
        SlideIfDue();
        const std::size_t count = std::min<std::size_t>(data.size(), FWritePoint - FCurrent);
        FCurrent = std::copy_n(data.begin(), count, FCurrent);
        data = data.subspan(count);
    }
}

void TDfOutputWindow::Flush() {
    const std::span<const std::byte> pending(FPending, FCurrent);
    FPending = FCurrent;
    FStreamPos += std::ssize(pending);
    FChecksum.Update(pending);
    if (!FTestOnly) FStream.WriteBuffer(pending);
}

std::uint32_t TDfOutputWindow::Checksum() {
    Flush();
    return FChecksum.Value();
}

std::int64_t TDfOutputWindow::Position() {
    return (FTestOnly ? FStreamPos : FStream.Position()) + (FCurrent - FPending);
}

void TDfOutputWindow::CheckPartSize() {
    if (FPartSize > 0 && FStreamPos + (FCurrent - FPending) >= FPartSize) throw EPartSizedInflate();
}

void TDfOutputWindow::SlideIfDue() {
    if (FCurrent < FWritePoint) return;
    Flush();
    FPending = FCurrent = std::copy(FCurrent - kHistorySize, FCurrent, FBuffer.get());
}

}  // namespace zep
