// An archive of any format: its items, its settings and the loops over the items. It moves no data itself; that
// is left to the six operations that a format fills in.
//
// A change only gives an item a pending Action, and Save writes them all. An item with a pending change is saved
// before anything else is done to it; if that removes the item, the operation ends there. An item that fails to
// extract is reported through OnProcessItemFailure and the loop goes on. Masks are lists with semicolons.
#pragma once

#include <functional>
#include <memory>

#include "engine/archive/archive_events.h"
#include "engine/archive/archive_list.h"
#include "engine/archive/archive_log.h"
#include "engine/archive/archive_options.h"
#include "platform/command_line.h"
#include "platform/file_stream.h"
#include "platform/files.h"
#include "platform/path.h"
#include "platform/replacement_batch.h"

namespace zep {

class TArchive : public TEventSender {
public:
    // With TFileMode::Create the archive starts on an empty stream of its own and the disk is left alone: a file
    // of that name stays as it is until the format has saved its successor.
    TArchive(TextView fileName, TFileMode mode);

    // The stream stays the caller's.
    TArchive(TStream& stream, TextView archiveName);

    const Text& ArchiveName() const { return FArchiveName; }
    TFileMode Mode() const { return FMode; }
    TStream& Stream() const;
    bool OwnsStream() const { return FOwnsStream; }
    bool Spanned() const { return FSpanned; }
    TArchiveList& ItemList() { return FItemList; }
    int Count() const { return FItemList.Count(); }

    // Where relative names start when adding and extracting; at first the program's folder. A folder that does
    // not exist raises ENoSuchDirectory.
    const Text& BaseDirectory() const { return FBaseDirectory; }
    void SetBaseDirectory(TextView folder);

    // Switching it on starts LogFile anew.
    bool Logging() const { return FLogging; }
    void SetLogging(bool logging);

    virtual std::int64_t SpanningThreshold() const { return FSpanningThreshold; }
    virtual void SetSpanningThreshold(std::int64_t threshold) { FSpanningThreshold = threshold; }
    virtual bool SupportsEmptyFolders() const { return false; }

    virtual void Load();
    virtual void Save();

    // The index or -1; both go by the stored name.
    int FindFile(TextView fileName) const { return FItemList.Find(fileName); }
    int FindItem(const TArchiveItem& item) const { return FindFile(item.FileName()); }

    void TagItems(TextView fileMask) { SetTags(fileMask, true); }
    void UnTagItems(TextView fileMask) { SetTags(fileMask, false); }
    void ClearTags();

    // An empty `newName` means the stored name, which never leads outside BaseDirectory; any other is trusted.
    void Extract(const TArchiveItem& item, TextView newName);
    void ExtractAt(int index, TextView newName);
    void ExtractFiles(TextView fileMask) { ExtractFilesEx(fileMask, {}); }
    void ExtractFilesEx(TextView fileMask, TextView exclusionMask);
    void ExtractTaggedItems();
    void ExtractToStream(TextView fileName, TStream* stream);

    // Ends with the exception of the first item that fails.
    void TestTaggedItems();

    // Where files that a loop over the items replaces wait to take their places together, while it runs.
    TReplacementBatch* Replacements() const { return FReplacements; }

    virtual void Add(std::unique_ptr<TArchiveItem> item);

    // Searches as FindFilesByMaskList does, so a mask that names an existing file means that file.
    void AddFiles(TextView fileMask, std::uint32_t searchAttr) { AddFilesEx(fileMask, {}, searchAttr); }
    void AddFilesEx(TextView fileMask, TextView exclusionMask, std::uint32_t searchAttr);

    // Saves at once, whatever AutoSave says.
    void AddFromStream(TextView newName, TStream* stream);

    void Delete(const TArchiveItem& item);
    void DeleteAt(int index);
    void DeleteFiles(TextView fileMask) { DeleteFilesEx(fileMask, {}); }
    void DeleteFilesEx(TextView fileMask, TextView exclusionMask);
    void DeleteTaggedItems();

    // Freshening packs an item's file again if its date or size has changed; replacing does so in any case.
    void Freshen(const TArchiveItem& item);
    void FreshenAt(int index);
    void FreshenFiles(TextView fileMask) { FreshenFilesEx(fileMask, {}); }
    void FreshenFilesEx(TextView fileMask, TextView exclusionMask);
    void FreshenTaggedItems();
    void Replace(const TArchiveItem& item);
    void ReplaceAt(int index);

    virtual void Move(TArchiveItem& item, TextView newStoredPath);

    // For the codecs: both raise EAbortProgress when the item progress answers with abort.
    virtual void DoDeflateProgress(int percentDone);
    virtual void DoInflateProgress(int percentDone);
    virtual void DoSpanningMediaRequest(TEventSender& sender, int imageNumber, Text& imageName, bool& abort);

    TArchiveStatus Status = TArchiveStatus::asIdle;  // while asInvalid, the item operations raise ENoArchive
    bool IsDirty = false;
    bool AutoSave = false;
    bool DOSMode = false;
    TExtractOptions ExtractOptions;
    TStoreOptions StoreOptions;
    Text LogFile;
    Text TempDirectory;

    TArchiveItemFailureEvent OnProcessItemFailure;
    TArchiveProgressEvent OnArchiveProgress;
    TArchiveProgressEvent OnArchiveSaveProgress;
    TArchiveItemProgressEvent OnArchiveItemProgress;
    TArchiveItemConfirmEvent OnConfirmProcessItem;
    TConfirmOverwriteEvent OnConfirmOverwrite;
    TArchiveConfirmEvent OnConfirmSave;
    TArchiveEvent OnLoad;
    TArchiveEvent OnSave;
    TRequestImageEvent OnRequestImage;

    // What streams report to; it passes their progress on as that of the current item.
    TProgressEvent OnProgress = [this](std::uint8_t progress, bool& abort) { DoProgress(progress, abort); };

protected:
    // How a save treats a link and a read-only file at ArchiveName: a new archive is a file made anew, which takes
    // the place of a link; an archive that was read from a file is written back to that file, if it may be.
    TLinkPolicy LinkPolicy() const { return FMode == TFileMode::Create ? TLinkPolicy::Replace : TLinkPolicy::Follow; }

    virtual std::unique_ptr<TArchiveItem> CreateItem(TextView fileName) = 0;
    virtual void ExtractItemAt(int index, TextView newName) = 0;
    virtual void ExtractItemToStreamAt(int index, TStream* stream) = 0;
    virtual void LoadArchive() = 0;
    virtual void SaveArchive() = 0;
    virtual void TestItemAt(int index) = 0;

    // The name under which a file is stored, by DOSMode and StoreOptions.
    virtual Text MakeStoredName(TextView fileSpec);

    virtual void DoProcessItemFailure(TArchiveItem& item, TProcessType processType, TErrorClass errorClass,
                                      int errorCode);
    virtual void DoArchiveSaveProgress(std::uint8_t progress, bool& abort);
    virtual void DoArchiveProgress(std::uint8_t progress, bool& abort);
    virtual void DoArchiveItemProgress(TArchiveItem* item, std::uint8_t progress, bool& abort);
    virtual void DoConfirmOverwrite(Text& name, bool& confirm);
    virtual void DoConfirmProcessItem(TArchiveItem& item, TProcessType processType, bool& confirm);
    virtual void DoConfirmSave(bool& confirm);
    virtual void DoLoad();
    virtual void DoProgress(std::uint8_t progress, bool& abort);
    virtual void DoSave();

    // Fires the failure event; to be called while `error` is being handled.
    void ReportFailure(TArchiveItem& item, TProcessType processType, const std::exception& error);

    // For an archive that owns its stream. Between taking one out and putting one in, Stream raises ENoArchive.
    std::unique_ptr<TStream> ReleaseStream();
    void AdoptStream(std::unique_ptr<TStream> stream);

    TArchiveList FItemList;
    TArchiveItem* FCurrentItem = nullptr;
    TStream* FInStream = nullptr;  // the data of the aaStreamAdd item, during AddFromStream only
    bool FSpanned = false;

private:
    using TItemFilter = std::function<bool(const TArchiveItem&)>;

    static TItemFilter SelectedBy(TextView fileMask, TextView exclusionMask);
    std::vector<TArchiveList::TBookmark> Bookmarks() const;
    void CheckValid() const;
    bool Confirmed(TArchiveItem& item, TProcessType processType);
    void SetTags(TextView fileMask, bool tagged);

    // Gives the item's index afterwards, or -1 when the save has removed it.
    int SaveIfPending(int index);

    void ProcessInOrder(const TItemFilter& selected, const std::function<void(int index)>& process);
    void ExtractInOrder(const TItemFilter& selected);
    void ExtractOne(int index, TextView newName, Text& readyFolder);
    bool BuildTargetName(const TArchiveItem& item, TextView newName, Text& target, Text& readyFolder);
    void PrepareFolder(const Text& folder) const;

    std::vector<std::unique_ptr<TArchiveItem>> CreateFoundItems(TextView fileMask, TextView exclusionMask,
                                                                std::uint32_t searchAttr);
    std::vector<TFileId> OwnFileIds() const;
    bool CanStoreName(TextView name, TArchiveItem& item, TProcessType processType);
    void ReportDuplicate(TArchiveItem& item, TProcessType processType);
    void MarkChanged(TArchiveItem& item, TArchiveAction action);
    void ChangeFromLastToFirst(const TItemFilter& selected, void (TArchive::*change)(int index));
    int FindForUpdate(const TArchiveItem& item);
    void ResolveDiskFileName(TArchiveItem& item) const;
    bool DiskFileDiffers(const TArchiveItem& item) const;

    Text FArchiveName;
    TFileMode FMode = TFileMode::Read;
    bool FOwnsStream = false;
    std::unique_ptr<TStream> FOwnedStream;
    TStream* FStream = nullptr;
    Text FBaseDirectory = ParentFolder(ProgramFile());
    std::int64_t FSpanningThreshold = 0;
    bool FLogging = false;
    std::unique_ptr<TArchiveLog> FLog;
    TReplacementBatch* FReplacements = nullptr;
};

}  // namespace zep
