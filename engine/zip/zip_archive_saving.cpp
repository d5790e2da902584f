// Writing the archive anew with its pending changes, and putting the result in place.
#include <algorithm>
#include <vector>

#include "engine/base/drives.h"
#include "engine/base/engine_errors.h"
#include "engine/base/percentage.h"
#include "engine/base/virtual_memory_stream.h"
#include "engine/zip/buffered_stream.h"
#include "engine/zip/zip_archive.h"
#include "engine/zip/zip_writer.h"
#include "platform/errors.h"
#include "platform/file_replacement.h"
#include "platform/name_lookup.h"

namespace zep {
namespace {

using enum TArchiveAction;

constexpr std::int64_t kPercentForItems = 90;  // the rest is for the directory and for getting it all on the disk

bool IsLeftOut(const TArchiveItem& item) { return item.Action == aaFailed || item.Action == aaDelete; }

bool KeepsItsData(const TZipItem& item) { return item.IsInArchive && (item.Action == aaNone || item.Action == aaMove); }

// What lies beyond the old end goes first, so that a full disk shows while the old content is still whole.
void Overwrite(TStream& target, TStream& content) {
    const std::int64_t oldSize = target.Size();
    content.SetPosition(oldSize);
    target.SetPosition(oldSize);
    try {
        target.CopyRestFrom(content);
    } catch (...) {
        target.SetSize(oldSize);
        throw;
    }
    content.SetPosition(0);
    target.SetPosition(0);
    target.CopyFrom(content, std::min(oldSize, content.Size()));
    target.SetSize(content.Size());
}

}  // namespace

void TZipArchive::SaveArchive() {
    if (Count() == 0) return;
    if (FSpanned) RefuseToUpdateSet();

    std::vector<TZipItem::TSnapshot> before;
    before.reserve(Count());
    for (int index = 0; index < Count(); ++index) before.push_back(GetItem(index).Snapshot());
    try {
        FInfo = !OwnsStream() ? SaveToCallersStream() : SavesAsSetOfImages() ? SaveToImages() : SaveToFile();
    } catch (...) {
        for (int index = 0; index < std::ssize(before); ++index) GetItem(index).RevertTo(before[index]);
        FSpanned = false;
        throw;
    }

    FSpanned = FInfo.DiskNumber > 0;
    SettleItems();
    if (OwnsStream()) ReopenFile();
    ReportSaveProgress(kAllDone);
}

void TZipArchive::RefuseToUpdateSet() {
    for (TArchiveItem& item : FItemList) {
        if (item.Action != aaFailed) item.Action = aaNone;
    }
    IsDirty = false;
    throw EZipSpanOverwrite();
}

bool TZipArchive::SavesAsSetOfImages() {
    return Stream().Size() == 0 && !FIsExecutable && (SpanningThreshold() > 0 || IsRemovableDrive(ArchiveName()));
}

TZipDirectoryFileFooter TZipArchive::SaveToImages() {
    TSpanWriteStream images(ArchiveName(), SpanningThreshold(), LinkPolicy());
    images.OnRequestBlankDisk = [this](TEventSender&, bool& abort) { DoRequestBlankDisk(abort); };
    images.SetOnRequestImage(ImageRequests());
    TZipWriter writer(images, TempDirectory);
    TZipDirectoryFileFooter footer = WriteItemsAndDirectory(writer);
    images.Commit();
    return footer;
}

TZipDirectoryFileFooter TZipArchive::SaveToFile() {
    TFileReplacement successor(ArchiveName(), LinkPolicy(), TReadOnlyPolicy::Refuse);
    TBufferedStream output(successor.Stream());
    TZipDirectoryFileFooter footer = WriteInOnePiece(output);
    output.Flush();
    successor.Commit();
    return footer;
}

TZipDirectoryFileFooter TZipArchive::SaveToCallersStream() {
    TVirtualMemoryStream output(TempDirectory);
    TZipDirectoryFileFooter footer = WriteInOnePiece(output);
    Overwrite(Stream(), output);
    return footer;
}

TZipDirectoryFileFooter TZipArchive::WriteInOnePiece(TStream& output) {
    if (FIsExecutable) {
        if (FStubSize == kUnknownStubSize) FStubSize = FInfo.DirectoryOffset;  // there was no item to end it
        Stream().SetPosition(0);
        output.CopyFrom(Stream(), FStubSize);
    }
    TZipWriter writer(output, TempDirectory);
    return WriteItemsAndDirectory(writer);
}

TZipDirectoryFileFooter TZipArchive::WriteItemsAndDirectory(TZipWriter& writer) {
    const TNameCacheScope nameCache;
    for (int index = 0; index < Count(); ++index) {
        FCurrentItem = &GetItem(index);
        WriteItem(writer, GetItem(index));
        if (!ReportSaveProgress(kPercentForItems * (index + 1) / Count())) throw EUserAbort();
    }
    for (int index = 0; index < Count(); ++index) {
        if (!IsLeftOut(GetItem(index))) writer.AddDirectoryEntry(GetItem(index));
    }
    return writer.Finish(FInfo.ZipfileComment);
}

// An item whose new data fails falls back on its old data, if it has any.
void TZipArchive::WriteItem(TZipWriter& writer, TZipItem& item) {
    if (IsLeftOut(item)) return;
    if (!KeepsItsData(item)) {
        const TZipItem::TSnapshot before = item.Snapshot();
        const auto produce = [&](TStream& output) {
            if (item.IsInArchive) item.ForgetOrigin();
            if (item.Action == aaStreamAdd) return DoInsertFromStreamHelper(item, output);
            DoInsertHelper(item, output);
        };
        const auto giveUp = [&] {
            item.RevertTo(before);
            item.Action = item.IsInArchive ? aaNone : aaDelete;
            DoProcessItemFailure(item, TProcessType::ptAdd, TErrorClass::ecFileOpenError, 0);
        };
        writer.AddItem(item, produce, giveUp);
    }
    if (KeepsItsData(item)) writer.CopyItem(item, Stream());
}

void TZipArchive::DoInsertHelper(TZipItem& item, TStream& output) {
    if (!InsertHelper) throw EZipNoInsertion();
    InsertHelper(*this, item, output);
}

void TZipArchive::DoInsertFromStreamHelper(TZipItem& item, TStream& output) {
    if (!InsertFromStreamHelper) throw EZipNoInsertion();
    InsertFromStreamHelper(*this, item, output, FInStream);
}

// False when either handler asks to abort.
bool TZipArchive::ReportSaveProgress(std::uint8_t progress) {
    bool saveAborted = false;
    bool archiveAborted = false;
    DoArchiveSaveProgress(progress, saveAborted);
    DoArchiveProgress(progress, archiveAborted);
    return !saveAborted && !archiveAborted;
}

void TZipArchive::SettleItems() {
    FCurrentItem = nullptr;
    FItemList.DeleteIf([](const TArchiveItem& item) { return item.Action == aaDelete; });
    for (int index = 0; index < Count(); ++index) {
        TZipItem& item = GetItem(index);
        item.IsInArchive = item.Action != aaFailed;
        if (item.IsInArchive) item.Action = aaNone;
    }
}

// The save has succeeded whatever happens here. An archive that cannot read its new file is just of no further use.
void TZipArchive::ReopenFile() {
    Status = TArchiveStatus::asInvalid;
    try {
        AdoptStream(std::make_unique<TFileStream>(ArchiveName(), TFileMode::Read));
        if (FSpanned) ReadAsSetOfImages();
    } catch (const ESystemError&) {
        return;
    }
    Status = TArchiveStatus::asIdle;
}

}  // namespace zep
