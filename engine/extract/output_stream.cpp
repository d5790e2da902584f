#include "engine/extract/output_stream.h"

#include "engine/base/engine_errors.h"
#include "engine/base/percentage.h"

namespace zep {

std::size_t TUnzipOutputStream::Read(std::span<std::byte>) {
    throw EEngineException("TUnzipOutputStream.Read not supported");
}

std::size_t TUnzipOutputStream::Write(std::span<const std::byte> data) {
    CheckRoomFor(std::ssize(data));
    FStream.WriteBuffer(data);
    UpdateCRC(FCRC32, data);
    FBytesWritten += std::ssize(data);
    if (OnProgress) ReportProgress();
    return data.size();
}

// The target may leave a hole for them.
void TUnzipOutputStream::WriteZeros(std::int64_t count) {
    if (count <= 0) return;
    CheckRoomFor(count);
    FStream.WriteZeros(count);
    UpdateCRCWithZeros(FCRC32, count);
    FBytesWritten += count;
    if (OnProgress) ReportProgress();
}

std::int64_t TUnzipOutputStream::Seek(std::int64_t offset, TSeekOrigin origin) { return FStream.Seek(offset, origin); }

void TUnzipOutputStream::CheckRoomFor(std::int64_t count) const {
    if (UncompressedSize > 0 && count > UncompressedSize - FBytesWritten) {
        throw EEngineException("Die entpackten Daten sind länger als im Archiv angegeben");
    }
}

void TUnzipOutputStream::ReportProgress() {
    const std::uint8_t progress = Percentage(FBytesWritten, UncompressedSize);
    if (progress == FCurrentProgress) return;
    FCurrentProgress = progress;
    bool abort = false;
    OnProgress(progress, abort);
    if (abort) throw EUserAbort();
}

}  // namespace zep
