// Deleting, freshening, replacing and moving the items that an archive has.
#include <algorithm>

#include "engine/archive/archive.h"
#include "engine/base/dos_time.h"
#include "engine/base/error_texts.h"
#include "engine/base/file_info.h"
#include "engine/base/file_search.h"
#include "engine/base/names.h"
#include "platform/name_lookup.h"
#include "platform/native_path.h"

namespace zep {

using enum TArchiveAction;
using enum TProcessType;

void TArchive::MarkChanged(TArchiveItem& item, TArchiveAction action) {
    item.Action = action;
    IsDirty = true;
    if (AutoSave) Save();
}

void TArchive::ReportDuplicate(TArchiveItem& item, TProcessType processType) {
    DoProcessItemFailure(item, processType, TErrorClass::ecEngine, kDuplicateNameCode);
}

void TArchive::ChangeFromLastToFirst(const TItemFilter& selected, void (TArchive::*change)(int index)) {
    CheckValid();
    std::vector<TArchiveList::TBookmark> bookmarks = Bookmarks();
    std::ranges::reverse(bookmarks);
    const TNameCacheScope nameCache;
    for (const TArchiveList::TBookmark bookmark : bookmarks) {
        const int index = FItemList.IndexOf(bookmark);
        if (index >= 0 && selected(FItemList.Items(index))) (this->*change)(index);
    }
}

void TArchive::Delete(const TArchiveItem& item) {
    CheckValid();
    if (const int index = FindItem(item); index >= 0) DeleteAt(index);
}

void TArchive::DeleteAt(int index) {
    CheckValid();
    index = SaveIfPending(index);
    if (index < 0) return;
    TArchiveItem& item = FItemList.Items(index);
    if (Confirmed(item, ptDelete)) MarkChanged(item, aaDelete);
}

void TArchive::DeleteFilesEx(TextView fileMask, TextView exclusionMask) {
    ChangeFromLastToFirst(SelectedBy(fileMask, exclusionMask), &TArchive::DeleteAt);
}

void TArchive::DeleteTaggedItems() { ChangeFromLastToFirst(&TArchiveItem::Tagged, &TArchive::DeleteAt); }

// The listed item of the same name takes over where the given one's file lies.
int TArchive::FindForUpdate(const TArchiveItem& item) {
    CheckValid();
    const int index = FindItem(item);
    if (index >= 0 && IsAbsolutePath(item.DiskFileName)) FItemList.Items(index).DiskFileName = item.DiskFileName;
    return index;
}

void TArchive::Freshen(const TArchiveItem& item) {
    if (const int index = FindForUpdate(item); index >= 0) FreshenAt(index);
}

void TArchive::FreshenAt(int index) {
    CheckValid();
    index = SaveIfPending(index);
    if (index < 0) return;
    TArchiveItem& item = FItemList.Items(index);
    ResolveDiskFileName(item);
    try {
        if (!DiskFileDiffers(item)) return;
    } catch (const std::exception& error) {
        return ReportFailure(item, ptFreshen, error);
    }
    if (Confirmed(item, ptFreshen)) MarkChanged(item, aaFreshen);
}

void TArchive::FreshenFilesEx(TextView fileMask, TextView exclusionMask) {
    ChangeFromLastToFirst(SelectedBy(fileMask, exclusionMask), &TArchive::FreshenAt);
}

void TArchive::FreshenTaggedItems() { ChangeFromLastToFirst(&TArchiveItem::Tagged, &TArchive::FreshenAt); }

void TArchive::Replace(const TArchiveItem& item) {
    if (const int index = FindForUpdate(item); index >= 0) ReplaceAt(index);
}

void TArchive::ReplaceAt(int index) {
    CheckValid();
    index = SaveIfPending(index);
    if (index < 0) return;
    TArchiveItem& item = FItemList.Items(index);
    ResolveDiskFileName(item);
    if (Confirmed(item, ptReplace)) MarkChanged(item, aaReplace);
}

void TArchive::ResolveDiskFileName(TArchiveItem& item) const {
    Text& path = item.DiskFileName;
    if (StoreOptions.Has(TStoreOption::soRecurse) && PathKindOf(path) == TPathKind::pkNameOnly) {
        const TCurrentFolderScope base(FBaseDirectory);
        std::vector<TFolderEntry> found;
        FindFilesByMask(item.FileName(), kAnyAttributes & ~kAttrFolder, found, true);
        path = found.empty() ? Text() : JoinPath(FBaseDirectory, found.front().Name);
    } else if (!FBaseDirectory.empty() || !IsAbsolutePath(path)) {
        path = JoinPath(FBaseDirectory, item.FileName());
    }
    // Whoever packs the file looks for a relative name below BaseDirectory, which this one already begins with.
    if (!path.empty() && !FBaseDirectory.empty() && !IsAbsolutePath(path)) path = FullPath(path);
    ToBackslashes(path);
}

// The disk file name begins with BaseDirectory by now.
bool TArchive::DiskFileDiffers(const TArchiveItem& item) const {
    const TFileInfoRec file = FileInfoOf(TFileStream(item.DiskFileName, TFileMode::Read).Status());
    const std::uint32_t written = DateTimeToDosDateTime(file.Time);
    return DosDateOf(written) != item.LastModFileDate() || DosTimeOf(written) != item.LastModFileTime() ||
           file.Size != item.UncompressedSize();
}

void TArchive::Move(TArchiveItem& item, TextView newStoredPath) {
    CheckValid();
    const Text newName = MakeStoredName(newStoredPath);
    if (!CanStoreName(newName, item, ptMove)) return;
    if (FItemList.IsActiveDupe(newName, &item)) return ReportDuplicate(item, ptMove);

    int index = FItemList.IndexOf(item);
    if (index >= 0) index = SaveIfPending(index);
    if (index < 0 || !Confirmed(item, ptMove)) return;
    FItemList.Rename(index, newName);
    MarkChanged(item, aaMove);
}

}  // namespace zep
