#include "engine/base/file_info.h"

#include "engine/base/dos_time.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace zep {
namespace {

// The mode word as archives store it, whatever the system's own values are.
constexpr std::uint32_t kModeType = 0170000;
constexpr std::uint32_t kModeFifo = 0010000;
constexpr std::uint32_t kModeCharacterDevice = 0020000;
constexpr std::uint32_t kModeFolder = 0040000;
constexpr std::uint32_t kModeBlockDevice = 0060000;
constexpr std::uint32_t kModeLink = 0120000;
constexpr std::uint32_t kModeSocket = 0140000;
constexpr std::uint32_t kModeAllRead = 0444;
constexpr std::uint32_t kModeOwnerWrite = 0200;
constexpr std::uint32_t kModeOwnerSearch = 0100;

TDateTime InDosResolution(TDateTime dateTime) {
    const std::uint32_t packed = DateTimeToDosDateTime(dateTime);
    return DosDateTimeToDateTime(DosDateOf(packed), DosTimeOf(packed));
}

TFileInfoRec FileInfoAt(TextView path) {
    const auto status = FileStatus(path);
    return status ? FileInfoOf(*status) : TFileInfoRec();
}

}  // namespace

TFileInfoRec FileInfoOf(const TFileStatus& status) {
    return {.Time = InDosResolution(DateTimeOf(LocalTimeOf(status.ModifiedAt))),
            .Size = status.Size,
            .Attr = static_cast<std::int32_t>(status.Attributes),
            .Mode = UnixModeFromAttributes(status.Attributes)};
}

bool ReadFileInfo(TextView path, TFileInfoRec& info) {
    info = FileInfoAt(path);
    return info.Size >= 0;
}

TDateTime FileDateTimeOf(TextView path) { return FileInfoAt(path).Time; }

std::int64_t FileSizeOf(TextView path) { return FileInfoAt(path).Size; }

bool SetFileDateTime(TextView path, TDateTime dateTime) {
    try {
        SetModifiedTime(path, UnixTimeOf(CivilTimeOf(InDosResolution(dateTime))));
        return true;
    } catch (const EInOutError&) {
        return false;
    }
}

int ApplyFileAttributes(TextView path, std::uint32_t attributes) {
    try {
        SetReadOnly(path, (attributes & kAttrReadOnly) != 0);
        return 0;
    } catch (const EInOutError& error) {
        return error.ErrorCode;
    }
}

std::uint32_t UnixModeFromAttributes(std::uint32_t attributes) {
    std::uint32_t mode = kModeAllRead;
    if ((attributes & kAttrReadOnly) == 0) mode |= kModeOwnerWrite;
    if ((attributes & kAttrFolder) != 0) mode |= kModeFolder | kModeOwnerSearch;
    return mode;
}

std::uint32_t AttributesFromUnixMode(std::uint32_t mode) {
    const std::uint32_t readOnly = (mode & kModeOwnerWrite) == 0 ? kAttrReadOnly : 0;
    switch (mode & kModeType) {
        case kModeFolder: return kAttrFolder | readOnly;
        case kModeFifo:
        case kModeCharacterDevice:
        case kModeBlockDevice:
        case kModeLink:
        case kModeSocket: return kAttrSystem | readOnly;
        default: return readOnly;
    }
}

}  // namespace zep
