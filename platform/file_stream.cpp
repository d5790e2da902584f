#include "platform/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/errors.h"
#include "platform/file_seam.h"
#include "platform/native_path.h"

namespace zep {
namespace {

constexpr std::size_t kReadAheadSize = 32 << 10;
constexpr std::string_view kCannotRead = "Datei kann nicht gelesen werden";
constexpr std::string_view kCannotWrite = "Datei kann nicht geschrieben werden";

int OpenFlags(TFileMode mode) {
    // Without O_NONBLOCK, a pipe in the file's place would hold us for ever.
    constexpr int kAlways = O_CLOEXEC | O_NONBLOCK;
    switch (mode) {
        case TFileMode::Read: return kAlways | O_RDONLY;
        case TFileMode::ReadWrite: return kAlways | O_RDWR;
        case TFileMode::Create: return kAlways | O_RDWR | O_CREAT | O_TRUNC;
        default: return kAlways | O_RDWR | O_CREAT | O_EXCL;
    }
}

int OpenFile(const std::string& native, int flags, mode_t permissions) {
    const int handle = ::open(native.c_str(), flags, permissions);
    // Only a plain file answers so: a file server has lent it to a client, and needs a moment to get it back.
    return handle < 0 && errno == EWOULDBLOCK ? ::open(native.c_str(), flags & ~O_NONBLOCK, permissions) : handle;
}

}  // namespace

TFileStream::TFileStream(TextView path, TFileMode mode) : TFileStream(path, mode, path) {}

TFileStream::TFileStream(TextView path, TFileMode mode, TextView shownName)
    : FName(shownName), FNativePath(NativePath(path)) {
    const int flags = OpenFlags(mode);
    const auto open = [&] { return OpenFile(FNativePath, flags, mode == TFileMode::CreatePrivate ? 0600 : 0666); };
    if ((flags & O_CREAT) != 0) {
        FHandle = FileCall(TFileOperation::Create, FNativePath, open);
        if (FHandle < 0) throw EFCreateError("Datei kann nicht erstellt werden", FName, errno);
        return;
    }
    FHandle = FileCall(TFileOperation::Open, FNativePath, open);
    if (struct stat record{}; FHandle >= 0 && ::fstat(FHandle, &record) == 0 && !S_ISREG(record.st_mode)) {
        ::close(std::exchange(FHandle, -1));
        errno = S_ISDIR(record.st_mode) ? EISDIR : EINVAL;
    }
    if (FHandle < 0) throw EFOpenError("Datei kann nicht geöffnet werden", FName, errno);
}

TFileStream::~TFileStream() {
    if (FHandle >= 0) ::close(FHandle);
}

std::size_t TFileStream::Read(std::span<std::byte> buffer) {
    std::span<std::byte> missing = buffer;
    while (!missing.empty()) {
        if (BytesReadAhead().empty() && missing.size() < kReadAheadSize) {
            if (!FAhead) FAhead = std::make_unique_for_overwrite<std::byte[]>(kReadAheadSize);
            FAheadSize = static_cast<std::int64_t>(ReadFromSystem({FAhead.get(), kReadAheadSize}));
            FAheadStart = FPosition;
            if (FAheadSize == 0) break;
        }
        const std::span<const std::byte> ahead = BytesReadAhead();
        const std::size_t count = ahead.empty() ? ReadFromSystem(missing) : std::min(ahead.size(), missing.size());
        if (count == 0) break;
        if (!ahead.empty()) std::copy_n(ahead.begin(), count, missing.begin());
        FPosition += static_cast<std::int64_t>(count);
        missing = missing.subspan(count);
    }
    return buffer.size() - missing.size();
}

std::size_t TFileStream::ReadFromSystem(std::span<std::byte> buffer) {
    const ssize_t count = FileCall(TFileOperation::Read, FNativePath,
                                   [&] { return ::pread(FHandle, buffer.data(), buffer.size(), FPosition); });
    if (count < 0) throw EReadError(kCannotRead, FName, errno);
    return count;
}

std::span<const std::byte> TFileStream::BytesReadAhead() const {
    const std::int64_t offset = FPosition - FAheadStart;
    if (offset < 0 || offset >= FAheadSize) return {};
    return {FAhead.get() + offset, FAhead.get() + FAheadSize};
}

std::size_t TFileStream::Write(std::span<const std::byte> data) {
    FAheadSize = 0;
    for (std::span<const std::byte> rest = data; !rest.empty();) {
        const ssize_t count = FileCall(TFileOperation::Write, FNativePath,
                                       [&] { return ::pwrite(FHandle, rest.data(), rest.size(), FPosition); });
        if (count <= 0) throw EWriteError(kCannotWrite, FName, count == 0 ? ENOSPC : errno);
        FPosition += count;
        rest = rest.subspan(count);
    }
    return data.size();
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    return FPosition = SeekTarget(FPosition, offset, origin);
}

void TFileStream::SetSize(std::int64_t size) {
    FAheadSize = 0;
    if (FileCall(TFileOperation::Resize, FNativePath, [&] { return ::ftruncate(FHandle, size); }) != 0) {
        throw EWriteError(kCannotWrite, FName, errno);
    }
    FPosition = std::min(FPosition, size);
}

void TFileStream::WriteZeros(std::int64_t count) {
    if (count <= 0) return;
    std::int64_t end = 0;
    if (__builtin_add_overflow(FPosition, count, &end)) throw EWriteError(kCannotWrite, FName, EFBIG);
    // Bytes that are there are overwritten, as they need not be zeros. Some file systems refuse to grow a file
    // without writing to it (fusefat answers EPERM), but take the zeros; where they are refused too, that says why.
    FAheadSize = 0;
    if (FPosition < Size() ||
        FileCall(TFileOperation::Resize, FNativePath, [&] { return ::ftruncate(FHandle, end); }) != 0) {
        return TStream::WriteZeros(count);
    }
    FPosition = end;
}

TFileStatus TFileStream::Status() const {
    struct stat record {};
    if (FileCall(TFileOperation::Status, FNativePath, [&] { return ::fstat(FHandle, &record); }) != 0) {
        throw EReadError(kCannotRead, FName, errno);
    }
    return StatusFromSystem(record, FName).value_or(TFileStatus());
}

void TFileStream::SetModifiedTime(std::int64_t unixTime) {
    const timespec times[] = {{0, UTIME_OMIT}, {unixTime, 0}};
    if (FileCall(TFileOperation::SetTime, FNativePath, [&] { return ::futimens(FHandle, times); }) != 0) {
        throw EInOutError("Datum kann nicht gesetzt werden", FName, errno);
    }
}

void TFileStream::Flush() {
    if (FileCall(TFileOperation::Flush, FNativePath, [&] { return ::fsync(FHandle); }) != 0) {
        throw EWriteError(kCannotWrite, FName, errno);
    }
}

EWriteError TFileStream::WriteFailure(int reason) const { return EWriteError(kCannotWrite, FName, reason); }

void TFileStream::Close() {
    if (FHandle < 0) return;
    // The handle is gone after close whatever it answers, so an interrupted close is not repeated.
    const auto close = [&] { return ::close(std::exchange(FHandle, -1)) == 0 || errno == EINTR ? 0 : -1; };
    if (FileCall(TFileOperation::Close, FNativePath, close) != 0) throw EWriteError(kCannotWrite, FName, errno);
}

}  // namespace zep
