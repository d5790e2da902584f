#include "engine/archive/extraction_target.h"

#include <cerrno>

#include "engine/base/file_info.h"
#include "engine/base/folders.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace zep {

TExtractionTarget::TExtractionTarget(TextView path, TReplacementBatch* batch) : FPath(path), FBatch(batch) {
    try {
        FNewFile.emplace(path, TFileMode::CreateNew);
    } catch (const EFCreateError& error) {
        if (error.ErrorCode != EEXIST) throw;
        FReplacement = std::make_unique<TFileReplacement>(path, TLinkPolicy::Replace);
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
    const std::uint32_t attributes = item.NativeFileAttributes();
    const bool readOnly = (attributes & kAttrReadOnly) != 0;
    if (FReplacement) {
        // The successor would inherit the old file's flag.
        if (readOnly) {
            FReplacement->MakeReadOnly();
        } else {
            FReplacement->MakeWritable();
        }
        if (!FBatch || !FBatch->Add(FReplacement)) FReplacement->CommitWithoutWaiting();
    } else {
        FNewFile->Close();
        // A new file is writable as it is.
        if (readOnly) ApplyFileAttributes(FPath, attributes);
    }
    FCommitted = true;
}

void ExtractFolder(const TArchiveItem& item, TextView path) {
    CreateFolderTree(path);
    SetFileDateTime(path, item.LastModTimeAsDateTime());
}

}  // namespace zep
