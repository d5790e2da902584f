// Reading the central directory into the item list.
#include <algorithm>

#include "engine/base/drives.h"
#include "engine/base/engine_errors.h"
#include "engine/base/percentage.h"
#include "engine/zip/zip_archive.h"

namespace zep {
namespace {

// An archive of exactly 65,535 items can do without zip64, although that count looks like the escape.
bool OnlyCountsAreEscaped(TZipDirectoryFileFooter footer) {
    footer.EntriesOnDisk = footer.TotalEntries = 0;
    return !footer.IsZip64();
}

std::int64_t DirectoryEntrySize(TZipItem& item) {
    return kDirectoryHeaderSize + std::ssize(item.RawFileName()) + std::ssize(item.ExtraField().Buffer()) +
           std::ssize(item.FileComment());
}

}  // namespace

void TZipArchive::LoadArchive() {
    if (Stream().Size() == 0) return;
    try {
        FIsExecutable = StartsWithExecutable(Stream());
        LoadFooter();
        LoadItems();
    } catch (...) {
        Status = TArchiveStatus::asInvalid;  // saving what has been read so far would drop the rest
        throw;
    }
    bool ignored = false;
    DoArchiveProgress(kAllDone, ignored);
    IsDirty = false;
}

// With the first disk of a set in the drive, the end record is on another.
std::int64_t TZipArchive::FindEndRecord() {
    const bool isFirstDisk = StartsWithSpannedSetMarker(Stream()) && OwnsStream() && IsRemovableDrive(ArchiveName());
    for (;;) {
        if (const std::int64_t position = FindEndOfCentralDirectory(Stream()); position >= 0) return position;
        if (!isFirstDisk) throw EZipInvalid();

        ReleaseStream();
        bool abort = false;
        DoRequestLastDisk(abort);
        if (abort) throw EUserAbort();
        AdoptStream(std::make_unique<TFileStream>(ArchiveName(), TFileMode::Read));
    }
}

void TZipArchive::LoadFooter() {
    const std::int64_t endRecord = FindEndRecord();
    FInfo.LoadFromStream(Stream());

    const auto locator = FInfo.IsZip64() ? FindZip64Locator(Stream(), endRecord) : std::nullopt;
    if (!locator && !OnlyCountsAreEscaped(FInfo)) throw EZipInvalid();
    if (locator) FInfo.DiskNumber = std::max(locator->TotalDisks, 1U) - 1;  // some programs count one disk as 0

    FSpanned = FInfo.DiskNumber > 0;
    if (FSpanned) ReadAsSetOfImages();
    if (locator) {
        SeekTo(locator->Disk, locator->Offset);
        FInfo.LoadZip64FromStream(Stream());
    }
}

// The count is only a claim, so nothing is reserved for it. Nor does it end a directory that goes on: some programs
// let it wrap round at 16 bits, and the items behind it would be missed by a restore and dropped by a save.
void TZipArchive::LoadItems() {
    SeekTo(FInfo.StartDiskNumber, FInfo.DirectoryOffset);
    FStubSize = kUnknownStubSize;
    for (std::int64_t bytesRead = 0; Count() < FInfo.TotalEntries || bytesRead < FInfo.DirectorySize;) {
        auto item = std::make_unique<TZipItem>();
        try {
            item->LoadFromStream(Stream());
        } catch (const EZipInvalid&) {
            if (Count() < FInfo.TotalEntries) throw;
            break;
        }
        bytesRead += DirectoryEntrySize(*item);
        if (FIsExecutable && item->DiskNumberStart() == 0) FStubSize = std::min(FStubSize, item->RelativeOffset());
        FItemList.Add(std::move(item));

        bool abort = false;
        DoArchiveProgress(Percentage(Count(), FInfo.TotalEntries), abort);
        if (abort) throw EUserAbort();
    }
}

}  // namespace zep
