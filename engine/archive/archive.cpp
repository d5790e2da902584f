// The archive's state, its events, loading and saving.
#include "engine/archive/archive.h"

#include "engine/base/engine_errors.h"
#include "engine/base/percentage.h"
#include "engine/deflate/deflate_errors.h"
#include "platform/errors.h"
#include "platform/memory_stream.h"
#include "platform/name_lookup.h"
#include "platform/scope_exit.h"

namespace zep {

using enum TArchiveStatus;

TArchive::TArchive(TextView fileName, TFileMode mode) : FArchiveName(fileName), FMode(mode), FOwnsStream(true) {
    if (mode == TFileMode::Create) {
        AdoptStream(std::make_unique<TMemoryStream>());
    } else {
        AdoptStream(std::make_unique<TFileStream>(fileName, mode));
    }
}

TArchive::TArchive(TStream& stream, TextView archiveName) : FArchiveName(archiveName), FStream(&stream) {}

TStream& TArchive::Stream() const {
    if (!FStream) throw ENoArchive();
    return *FStream;
}

std::unique_ptr<TStream> TArchive::ReleaseStream() {
    Require(FOwnsStream, "TArchive.ReleaseStream: the stream is the caller's");
    FStream = nullptr;
    return std::move(FOwnedStream);
}

void TArchive::AdoptStream(std::unique_ptr<TStream> stream) {
    Require(FOwnsStream, "TArchive.AdoptStream: the stream is the caller's");
    FOwnedStream = std::move(stream);
    FStream = FOwnedStream.get();
}

void TArchive::SetBaseDirectory(TextView folder) {
    if (folder.size() > 1 && IsSeparator(folder.back())) {
        const TextView shortened = folder.substr(0, folder.size() - 1);
        if (!HasDrive(shortened) || shortened.size() > 2) folder = shortened;
    }
    if (!folder.empty() && !FolderExists(folder)) throw ENoSuchDirectory();
    FBaseDirectory = Text(folder);
}

void TArchive::SetLogging(bool logging) {
    FLogging = logging;
    FLog.reset();
    if (!logging || LogFile.empty()) return;
    try {
        FLog = std::make_unique<TArchiveLog>(LogFile, FArchiveName);
    } catch (const ESystemError&) {
        throw EEngineException("Error creating Log File");
    }
}

void TArchive::Load() {
    FCurrentItem = nullptr;
    try {
        LoadArchive();
    } catch (...) {
        DoLoad();
        throw;
    }
    Status = asIdle;
    DoLoad();
}

void TArchive::Save() {
    if (Status == asInvalid || (!IsDirty && Count() > 0)) return;
    bool confirm = true;
    DoConfirmSave(confirm);
    if (!confirm) return;

    const TScopeExit forgetItem([&] { FCurrentItem = nullptr; });  // saving may free it
    const TNameCacheScope nameCache;
    SaveArchive();
    IsDirty = false;
    DoSave();
}

int TArchive::SaveIfPending(int index) {
    if (FItemList.Items(index).Action == TArchiveAction::aaNone) return index;
    const TArchiveList::TBookmark bookmark = FItemList.BookmarkAt(index);
    Save();
    return FItemList.IndexOf(bookmark);
}

void TArchive::CheckValid() const {
    if (Status == asInvalid) throw ENoArchive();
}

void TArchive::SetTags(TextView fileMask, bool tagged) {
    for (TArchiveItem& item : FItemList) {
        if (item.MatchesStoredNameEx(fileMask)) item.Tagged = tagged;
    }
}

void TArchive::ClearTags() {
    for (TArchiveItem& item : FItemList) item.Tagged = false;
}

TArchive::TItemFilter TArchive::SelectedBy(TextView fileMask, TextView exclusionMask) {
    // Copies, because a mask may be the name of an item that the loop removes.
    return [wanted = Text(fileMask), unwanted = Text(exclusionMask)](const TArchiveItem& item) {
        return item.MatchesStoredNameEx(wanted) && !item.MatchesStoredNameEx(unwanted);
    };
}

// Loops go by these and not by index, because any step may save, and saving takes items out of the list.
std::vector<TArchiveList::TBookmark> TArchive::Bookmarks() const {
    std::vector<TArchiveList::TBookmark> bookmarks(Count());
    for (int index = 0; index < Count(); ++index) bookmarks[index] = FItemList.BookmarkAt(index);
    return bookmarks;
}

bool TArchive::Confirmed(TArchiveItem& item, TProcessType processType) {
    bool confirm = true;
    DoConfirmProcessItem(item, processType, confirm);
    return confirm;
}

void TArchive::ReportFailure(TArchiveItem& item, TProcessType processType, const std::exception& error) {
    TErrorClass errorClass{};
    int errorCode = 0;
    ExceptionToErrorClass(error, errorClass, errorCode);
    DoProcessItemFailure(item, processType, errorClass, errorCode);
}

void TArchive::DoProcessItemFailure(TArchiveItem& item, TProcessType processType, TErrorClass errorClass,
                                    int errorCode) {
    if (OnProcessItemFailure) OnProcessItemFailure(*this, item, processType, errorClass, errorCode);
}

void TArchive::DoArchiveSaveProgress(std::uint8_t progress, bool& abort) {
    abort = false;
    if (OnArchiveSaveProgress) OnArchiveSaveProgress(*this, progress, abort);
}

void TArchive::DoArchiveProgress(std::uint8_t progress, bool& abort) {
    abort = false;
    if (OnArchiveProgress) OnArchiveProgress(*this, progress, abort);
}

void TArchive::DoArchiveItemProgress(TArchiveItem* item, std::uint8_t progress, bool& abort) {
    abort = false;
    if (OnArchiveItemProgress) OnArchiveItemProgress(*this, item, progress, abort);
}

void TArchive::DoConfirmOverwrite(Text& name, bool& confirm) {
    confirm = true;
    if (OnConfirmOverwrite) OnConfirmOverwrite(name, confirm);
}

void TArchive::DoConfirmProcessItem(TArchiveItem& item, TProcessType processType, bool& confirm) {
    confirm = true;
    if (OnConfirmProcessItem) OnConfirmProcessItem(*this, item, processType, confirm);
    if (confirm && FLog) FLog->Write(item.FileName(), processType);
}

void TArchive::DoConfirmSave(bool& confirm) {
    confirm = true;
    if (OnConfirmSave) OnConfirmSave(*this, confirm);
}

void TArchive::DoLoad() {
    if (OnLoad) OnLoad(*this);
}

void TArchive::DoProgress(std::uint8_t progress, bool& abort) { DoArchiveItemProgress(FCurrentItem, progress, abort); }

void TArchive::DoSave() {
    if (OnSave) OnSave(*this);
}

void TArchive::DoDeflateProgress(int percentDone) {
    bool abort = false;
    DoProgress(Percentage(percentDone, kAllDone), abort);
    if (abort) throw EAbortProgress(EUserAbort().what());
}

void TArchive::DoInflateProgress(int percentDone) { TArchive::DoDeflateProgress(percentDone); }

void TArchive::DoSpanningMediaRequest(TEventSender&, int, Text&, bool&) { throw ESpanningNotSupported(); }

}  // namespace zep
