#include "engine/archive/extraction_target.h"

#include <cerrno>

#include "engine/base/file_info.h"
#include "engine/base/folders.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace zep {

TExtractionTarget::TExtractionTarget(TextView path) : FPath(path) {
    try {
        FNewFile.emplace(path, TFileMode::CreateNew);
    } catch (const EFCreateError& error) {
        if (error.ErrorCode != EEXIST) throw;
        FReplacement.emplace(path, TLinkPolicy::Replace);
    }
}

TExtractionTarget::~TExtractionTarget() {
    if (FNewFile && !FCommitted) DiscardFile(FPath);
}

void TExtractionTarget::Commit(const TArchiveItem& item) {
    try {
        Stream().SetModifiedTime(UnixTimeOf(CivilTimeOf(item.LastModTimeAsDateTime())));
    } catch (const EInOutError&) {
        // The data is worth having without its date.
    }
    if (FReplacement) {
        FReplacement->CommitWithoutWaiting();
    } else {
        FNewFile->Close();
    }
    FCommitted = true;

    // A new file is writable as it is; one that replaces another has inherited that file's flag.
    const std::uint32_t attributes = item.NativeFileAttributes();
    if (FReplacement || (attributes & kAttrReadOnly) != 0) ApplyFileAttributes(FPath, attributes);
}

void ExtractFolder(const TArchiveItem& item, TextView path) {
    CreateFolderTree(path);
    SetFileDateTime(path, item.LastModTimeAsDateTime());
}

}  // namespace zep
