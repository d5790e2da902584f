#include "engine/extract/output_stream.h"

#include "engine/base/engine_errors.h"
#include "engine/base/percentage.h"

namespace zep {

std::size_t TUnzipOutputStream::Read(std::span<std::byte>) {
    throw EEngineException("TUnzipOutputStream.Read not supported");
}

std::size_t TUnzipOutputStream::Write(std::span<const std::byte> data) {
    if (UncompressedSize > 0 && std::ssize(data) > UncompressedSize - FBytesWritten) {
        throw EEngineException("Die entpackten Daten sind länger als im Archiv angegeben");
    }
    FStream.WriteBuffer(data);
    UpdateCRC(FCRC32, data);
    FBytesWritten += std::ssize(data);
    if (OnProgress) ReportProgress();
    return data.size();
}

std::int64_t TUnzipOutputStream::Seek(std::int64_t offset, TSeekOrigin origin) { return FStream.Seek(offset, origin); }

void TUnzipOutputStream::ReportProgress() {
    const std::uint8_t progress = Percentage(FBytesWritten, UncompressedSize);
    if (progress == FCurrentProgress) return;
    FCurrentProgress = progress;
    bool abort = false;
    OnProgress(progress, abort);
    if (abort) throw EUserAbort();
}

}  // namespace zep
