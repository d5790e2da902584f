#pragma once

#include <memory>
#include <string>

#include "platform/file_status.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace zep {

class EWriteError;

enum class TFileMode {
    Read,           // an existing file, or EFOpenError
    ReadWrite,      // the same
    Create,         // empties an existing file; EFCreateError on failure, as for the next two
    CreateNew,      // refuses a name that is taken, and so never writes through a link
    CreatePrivate,  // the same, for the user's eyes only
};

// A file as a stream. Every failure is an error that names the file and the system's reason.
//
// Small reads are served from a read-ahead buffer and seeking is free, so records can be read field by field.
// Writes go straight to the system: all of the bytes, or EWriteError with the position behind the last byte taken.
// Whoever wrote calls Close, because some file systems report a failed write only then.
class TFileStream final : public TStream {
public:
    TFileStream(TextView path, TFileMode mode);

    // For a stand-in, whose errors should speak of the file that the user knows.
    TFileStream(TextView path, TFileMode mode, TextView shownName);
    ~TFileStream() override;

    std::size_t Read(std::span<std::byte> buffer) override;
    std::size_t Write(std::span<const std::byte> data) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override { return Status().Size; }
    void SetSize(std::int64_t size) override;

    // At the end of the file, the file grows by a hole, which a file system that keeps none fills with zeros itself.
    void WriteZeros(std::int64_t count) override;

    TFileStatus Status() const;
    void SetModifiedTime(std::int64_t unixTime);

    // Returns when the data is on the disk.
    void Flush();
    void Close();

private:
    friend class TFileReplacement;

    // What a failed write, flush or close of this file raises.
    EWriteError WriteFailure(int reason) const;

    std::size_t ReadFromSystem(std::span<std::byte> buffer);
    std::span<const std::byte> BytesReadAhead() const;

    Text FName;
    std::string FNativePath;
    int FHandle = -1;
    std::int64_t FPosition = 0;
    std::unique_ptr<std::byte[]> FAhead;
    std::int64_t FAheadStart = 0;
    std::int64_t FAheadSize = 0;
};

}  // namespace zep
