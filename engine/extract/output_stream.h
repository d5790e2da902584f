#pragma once

#include "engine/archive/archive_events.h"
#include "engine/base/crc32.h"
#include "platform/stream.h"

namespace zep {

// Stands between a decoder and the target, which it does not own: it keeps the CRC-32, reports the progress, and
// stops a decoder that gives more than the item is said to hold.
class TUnzipOutputStream final : public TStream {
public:
    explicit TUnzipOutputStream(TStream& target) : FStream(target) {}

    std::size_t Read(std::span<std::byte> buffer) override;

    // All of the bytes or an error; EUserAbort when the progress handler asks for it.
    std::size_t Write(std::span<const std::byte> data) override;
    void WriteZeros(std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

    std::uint32_t CRC32() const { return ~FCRC32; }
    std::int64_t BytesWritten() const { return FBytesWritten; }
    TStream& Stream() const { return FStream; }

    std::int64_t UncompressedSize = 0;  // 0: not known, so no limit and no progress
    TProgressEvent OnProgress;          // called when the percentage changes

private:
    void CheckRoomFor(std::int64_t count) const;
    void ReportProgress();

    TStream& FStream;
    std::int64_t FBytesWritten = 0;
    std::uint32_t FCRC32 = kCRCStart;
    std::uint8_t FCurrentProgress = 0;
};

}  // namespace zep
