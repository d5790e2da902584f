// Extracting and testing: the loops, and the way from a stored name to a file's name.
#include "engine/archive/archive.h"
#include "engine/archive/safe_name.h"
#include "engine/base/folders.h"
#include "engine/base/names.h"
#include "engine/base/percentage.h"
#include "platform/errors.h"
#include "platform/name_lookup.h"
#include "platform/scope_exit.h"

namespace zep {

using enum TExtractOption;
using enum TProcessType;

void TArchive::ExtractFilesEx(TextView fileMask, TextView exclusionMask) {
    const TItemFilter matches = SelectedBy(fileMask, exclusionMask);
    const auto selected = [&](const TArchiveItem& item) {
        return matches(item) && (ExtractOptions.Has(eoCreateDirs) || !item.IsDirectory());
    };
    ExtractInOrder(selected);
}

void TArchive::ExtractTaggedItems() { ExtractInOrder(&TArchiveItem::Tagged); }

// The batch is committed before an item that would not fit, at the end, and when the loop is cancelled or ends
// in a failure: what is whole takes its place, and the rest stays as it was.
void TArchive::ExtractInOrder(const TItemFilter& selected) {
    TReplacementBatch batch;
    std::vector<TArchiveList::TBookmark> owners;  // the item of each successor in the batch
    const auto commit = [&] {
        const TScopeExit forget([&] { owners.clear(); });
        batch.Commit([&](std::size_t entry, const std::exception& error) {
            if (const int index = FItemList.IndexOf(owners[entry]); index >= 0) {
                ReportFailure(FItemList.Items(index), ptExtract, error);
            }
        });
    };
    FReplacements = &batch;
    const TScopeExit detach([this] { FReplacements = nullptr; });

    Text readyFolder;
    try {
        ProcessInOrder(selected, [&](int index) {
            if (!batch.HasRoomFor(FItemList.Items(index).UncompressedSize())) commit();
            const TArchiveList::TBookmark owner = FItemList.BookmarkAt(index);
            ExtractOne(index, {}, readyFolder);
            owners.resize(batch.Count(), owner);
        });
    } catch (...) {
        commit();
        throw;
    }
    commit();
}

void TArchive::TestTaggedItems() {
    ProcessInOrder(&TArchiveItem::Tagged, [&](int index) {
        FCurrentItem = &FItemList.Items(index);
        TestItemAt(index);
    });
}

void TArchive::ProcessInOrder(const TItemFilter& selected, const std::function<void(int index)>& process) {
    CheckValid();
    const std::vector<TArchiveList::TBookmark> bookmarks = Bookmarks();
    if (bookmarks.empty()) return;

    const TNameCacheScope nameCache;
    bool abort = false;
    std::int64_t done = 0;
    for (const TArchiveList::TBookmark bookmark : bookmarks) {
        const int index = FItemList.IndexOf(bookmark);
        if (index >= 0 && selected(FItemList.Items(index))) process(index);
        DoArchiveProgress(Percentage(++done, std::ssize(bookmarks)), abort);
        if (abort) throw EUserAbort();
    }
    DoArchiveProgress(kAllDone, abort);
}

void TArchive::Extract(const TArchiveItem& item, TextView newName) {
    CheckValid();
    if (const int index = FindItem(item); index >= 0) ExtractAt(index, newName);
}

void TArchive::ExtractAt(int index, TextView newName) {
    Text readyFolder;
    ExtractOne(index, Text(newName), readyFolder);
}

// `readyFolder` is the folder that the last item went to; it spares the next one there a look at the disk.
void TArchive::ExtractOne(int index, TextView newName, Text& readyFolder) {
    CheckValid();
    index = SaveIfPending(index);
    if (index < 0) return;
    TArchiveItem& item = FItemList.Items(index);
    if (!Confirmed(item, ptExtract)) return;

    // A name that cannot be used is this item's failure. Trouble with the target folder ends the whole operation.
    Text target;
    try {
        if (!BuildTargetName(item, newName, target, readyFolder)) return;
    } catch (const EUnsafeName& error) {
        return ReportFailure(item, ptExtract, error);
    } catch (const EInOutError& error) {
        if (error.ErrorCode != ENAMETOOLONG) throw;
        return ReportFailure(item, ptExtract, error);
    }

    try {
        FCurrentItem = &item;
        ExtractItemAt(index, target);
    } catch (const std::exception& error) {
        ReportFailure(item, ptExtract, error);
    }
}

void TArchive::ExtractToStream(TextView fileName, TStream* stream) {
    CheckValid();
    int index = FindFile(fileName);
    if (index >= 0) index = SaveIfPending(index);
    if (index < 0) return;
    TArchiveItem& item = FItemList.Items(index);
    if (!Confirmed(item, ptExtract)) return;
    try {
        FCurrentItem = &item;
        ExtractItemToStreamAt(index, stream);
    } catch (const std::exception& error) {
        ReportFailure(item, ptExtract, error);
    }
}

bool TArchive::BuildTargetName(const TArchiveItem& item, TextView newName, Text& target, Text& readyFolder) {
    const bool restoresPaths = ExtractOptions.Has(eoRestorePath);
    if (item.IsDirectory() && !(restoresPaths && ExtractOptions.Has(eoCreateDirs))) return false;

    if (newName.empty()) {
        Text relative = SafeRelativePathOf(item);
        if (relative.empty()) return false;
        if (!restoresPaths) relative.erase(0, relative.rfind(u'\\') + 1);
        target = FBaseDirectory.empty() ? ShieldedFromDrive(relative) : JoinPath(FBaseDirectory, relative);
    } else {
        target = PathKindOf(newName) == TPathKind::pkAbsolute ? Text(newName) : JoinPath(FBaseDirectory, newName);
    }

    if (Text folder = ParentFolder(target); folder != readyFolder) {
        PrepareFolder(folder);
        readyFolder = std::move(folder);
    }
    bool confirm = true;
    if (!item.IsDirectory() && FileExists(target)) DoConfirmOverwrite(target, confirm);
    return confirm;
}

void TArchive::PrepareFolder(const Text& folder) const {
    if (folder.empty()) return;
    if (ExtractOptions.Has(eoCreateDirs)) {
        CreateFolderTree(folder);
    } else if (!FolderExists(folder)) {
        throw ENoSuchDirectory();
    }
}

}  // namespace zep
