#include "engine/archive/archive_item.h"

#include <algorithm>

#include "engine/base/dos_time.h"
#include "engine/base/masks.h"
#include "engine/base/names.h"
#include "platform/file_status.h"
#include "platform/native_path.h"
#include "platform/path.h"

namespace zep {

std::uint32_t TArchiveItem::NativeFileAttributes() const { return IsDirectory() ? kAttrFolder : 0; }

TDateTime TArchiveItem::LastModTimeAsDateTime() const {
    return DosDateTimeToDateTime(LastModFileDate(), LastModFileTime());
}

void TArchiveItem::SetLastModTimeAsDateTime(TDateTime dateTime) {
    const std::uint32_t packed = DateTimeToDosDateTime(dateTime);
    SetLastModFileTime(DosTimeOf(packed));
    SetLastModFileDate(DosDateOf(packed));
}

Text TArchiveItem::DiskPath() const { return FolderPart(DiskFileName); }

bool TArchiveItem::MatchesStoredName(TextView mask) const {
    // "Everything" takes in an item whose name is empty, too: it must fail aloud and not be passed over.
    if (MatchesEveryName(mask)) return true;

    Text relativeMask(mask);
    StripDriveOf(relativeMask);
    if (mask.starts_with(u'/') && relativeMask.starts_with(u'\\') && !IsAbsolutePath(FileName())) {
        relativeMask.erase(0, 1);  // the root of a native path stands where a drive would
    }
    Text name = FileName();
    ToBackslashes(name);
    if (IsDirectory() && name.ends_with(u'\\')) name.pop_back();
    return FileMatchesMask(name, relativeMask);
}

bool TArchiveItem::MatchesStoredNameEx(TextView maskList) const {
    return !maskList.empty() &&
           std::ranges::any_of(SplitMaskList(maskList), [&](const Text& mask) { return MatchesStoredName(mask); });
}

bool TArchiveItem::MatchesDiskName(TextView mask) const {
    // Disk file names are full paths, in which the root of the file system is a drive.
    Text uniformMask = mask.starts_with(u'/') && HasDrive(DiskFileName) ? FullPath(mask) : Text(mask);
    Text name = DiskFileName;
    ToBackslashes(uniformMask);
    ToBackslashes(name);
    return FileMatchesMask(name, uniformMask);
}

}  // namespace zep
