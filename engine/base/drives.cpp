#include "engine/base/drives.h"

#include "platform/drives.h"
#include "platform/native_path.h"
#include "platform/path.h"

namespace zep {
namespace {

constexpr std::size_t kLongestLabel = 11;

TextView WithoutLongPathPrefix(TextView path) {
    for (const TextView prefix : {u"\\\\?\\UNC\\", u"\\\\?\\"}) {
        if (SameText(path.substr(0, prefix.size()), prefix)) return path.substr(prefix.size());
    }
    return path;
}

}  // namespace

char16_t DriveLetterOf(TextView path) { return FullPath(path).front(); }

bool IsRemovableDrive(TextView path) { return IsRemovable(DriveLetterOf(WithoutLongPathPrefix(path))); }

std::int64_t FreeSpaceOf(TextView path) { return FreeSpace(FolderPart(FullPath(path))).value_or(-1); }

int WriteVolumeLabel(TextView label, char16_t driveLetter) {
    return SetVolumeLabel(driveLetter, label.substr(0, kLongestLabel));
}

void WriteSpanLabel(char16_t driveLetter, int diskNumber) {
    WriteVolumeLabel(FromUtf8(Format("PKBACK# %3.3d", diskNumber)), driveLetter);
}

}  // namespace zep
