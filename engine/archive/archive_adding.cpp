// Adding: the search for files, and the way from a file's name to a stored name.
#include <algorithm>
#include <unordered_set>

#include "engine/archive/archive.h"
#include "engine/base/engine_errors.h"
#include "engine/base/file_search.h"
#include "engine/base/names.h"
#include "platform/name_lookup.h"
#include "platform/native_path.h"
#include "platform/scope_exit.h"

namespace zep {
namespace {

// Dots further on stay, unless they climb out as in ".\..\a": such a name could not be extracted.
void RemoveDots(Text& name) {
    StripParentDots(name);
    if (!Contains(name, u"..")) return;
    Text plain = WithoutDots(name);
    if (!plain.starts_with(kParentDots)) return;
    StripParentDots(plain);
    name = IsSeparator(name.back()) ? AddBackslash(plain) : plain;
}

}  // namespace

using enum TProcessType;
using enum TStoreOption;

Text TArchive::MakeStoredName(TextView fileSpec) {
    Text name(fileSpec);
    if (DOSMode) name = ShortPathOf(IsAbsolutePath(name) ? name : JoinPath(FBaseDirectory, name));
    const bool keepsDrive = HasDrive(name) && !StoreOptions.Has(soStripDrive) && !StoreOptions.Has(soStripPath);

    if (StoreOptions.Has(soStripPath)) {
        name = NamePart(name);
    } else if (StoreOptions.Has(soStripDrive)) {
        StripDriveOf(name);
    }
    if (!name.empty() && IsSeparator(name.front())) name.erase(0, 1);
    if (StoreOptions.Has(soRemoveDots)) RemoveDots(name);
    // What is left may be a name like "a:b.txt", which could not be extracted as it stands.
    return keepsDrive ? name : ShieldedFromDrive(std::move(name));
}

void TArchive::Add(std::unique_ptr<TArchiveItem> item) {
    CheckValid();
    if (!CanStoreName(item->FileName(), *item, ptAdd)) return;
    if (!FItemList.IsActiveDupe(item->FileName())) {
        if (Confirmed(*item, ptAdd))
            MarkChanged(FItemList.Items(FItemList.Add(std::move(item))), TArchiveAction::aaAdd);
    } else if (StoreOptions.Has(soFreshen)) {
        Freshen(*item);
    } else if (StoreOptions.Has(soReplace)) {
        Replace(*item);
    } else {
        ReportDuplicate(*item, ptAdd);
    }
}

// No character set has a place for an escaped byte, so the file would come back under another name.
bool TArchive::CanStoreName(TextView name, TArchiveItem& item, TProcessType processType) {
    if (IsUnicode(name)) return true;
    try {
        throw EEngineException("Der Name kann in einem Archiv nicht gespeichert werden: \"" + ToUtf8(name) + '"');
    } catch (const EEngineException& error) {
        ReportFailure(item, processType, error);
    }
    return false;
}

void TArchive::AddFilesEx(TextView fileMask, TextView exclusionMask, std::uint32_t searchAttr) {
    CheckValid();
    if (!SupportsEmptyFolders()) searchAttr &= ~kAttrFolder;
    const TNameCacheScope nameCache;
    // Adding may save, so it waits until relative names, the archive's own among them, mean again what they did.
    for (auto& item : CreateFoundItems(fileMask, exclusionMask, searchAttr)) Add(std::move(item));
}

std::vector<std::unique_ptr<TArchiveItem>> TArchive::CreateFoundItems(TextView fileMask, TextView exclusionMask,
                                                                      std::uint32_t searchAttr) {
    const std::vector<TFileId> ownFiles = OwnFileIds();
    const TCurrentFolderScope base(PathKindOf(fileMask) == TPathKind::pkAbsolute ? TextView() : FBaseDirectory);
    const auto search = [&](Text masks) {
        ToBackslashes(masks);
        std::vector<TFolderEntry> found;
        if (!masks.empty()) FindFilesByMaskList(masks, searchAttr, found, StoreOptions.Has(soRecurse));
        return found;
    };

    std::unordered_set<Text> excluded;
    for (const TFolderEntry& file : search(Text(exclusionMask))) excluded.insert(FoldCase(file.Name));

    std::vector<std::unique_ptr<TArchiveItem>> items;
    for (const TFolderEntry& file : search(Text(fileMask))) {
        const bool isOwnFile = std::ranges::find(ownFiles, file.Status.Id) != ownFiles.end();
        if (!isOwnFile && !excluded.contains(FoldCase(file.Name))) items.push_back(CreateItem(file.Name));
    }
    return items;
}

// The file that is open and the one that a save will replace need not be the same.
std::vector<TFileId> TArchive::OwnFileIds() const {
    std::vector<TFileId> ids;
    if (const auto* file = dynamic_cast<const TFileStream*>(FStream)) ids.push_back(file->Status().Id);
    if (const auto named = FileStatus(FArchiveName)) ids.push_back(named->Id);
    return ids;
}

void TArchive::AddFromStream(TextView newName, TStream* stream) {
    std::unique_ptr<TArchiveItem> created = CreateItem(newName);
    CheckValid();
    const bool replaces = FItemList.IsActiveDupe(newName);
    if (replaces && !StoreOptions.Has(soFreshen) && !StoreOptions.Has(soReplace)) {
        return ReportDuplicate(*created, ptAdd);
    }
    TArchiveItem& item = replaces ? FItemList.Items(FindFile(newName)) : *created;
    if (!CanStoreName(item.FileName(), item, ptAdd) || !Confirmed(item, replaces ? ptReplace : ptAdd)) return;

    item.Action = TArchiveAction::aaStreamAdd;
    if (!replaces) FItemList.Add(std::move(created));
    IsDirty = true;
    FInStream = stream;
    const TScopeExit forgetStream([&] { FInStream = nullptr; });
    Save();
}

}  // namespace zep
