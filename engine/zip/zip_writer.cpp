#include "engine/zip/zip_writer.h"

#include "engine/base/engine_errors.h"
#include "engine/base/virtual_memory_stream.h"
#include "engine/deflate/deflate_errors.h"
#include "engine/zip/item_slot.h"
#include "platform/memory_stream.h"

namespace zep {
namespace {

void WriteMarker(TStream& stream, std::uint32_t marker) { stream.WriteBuffer(std::as_bytes(std::span(&marker, 1))); }

bool AnnouncesDataDescriptor(const TZipItem& item) { return (item.GeneralPurposeBitFlag() & kFlagDataDescriptor) != 0; }

}  // namespace

TZipWriter::TZipWriter(TStream& output, TextView swapFolder) : FOutput(output), FSwapFolder(swapFolder) {}

TZipWriter::TZipWriter(TSpanWriteStream& images, TextView swapFolder)
    : FOutput(images), FImages(&images), FSwapFolder(swapFolder) {
    WriteMarker(images, kSpannedSetMarker);
}

void TZipWriter::CopyItem(TZipItem& item, TStream& oldArchive) {
    TZipLocalFileHeader oldHeader;
    oldArchive.SetPosition(item.RelativeOffset());
    oldHeader.LoadFromStream(oldArchive);
    if (item.LFHExtraField().Buffer().empty()) item.LFHExtraField().Assign(oldHeader.ExtraField);

    PlaceItem(item, FOutput.Position());
    item.SaveLocalHeaderToStream(FOutput);
    FOutput.CopyFrom(oldArchive, item.CompressedSize());
    if (AnnouncesDataDescriptor(item)) item.SaveDataDescriptorToStream(FOutput);
}

void TZipWriter::AddItem(TZipItem& item, const TProducer& produce, const std::function<void()>& onFailure) {
    PlaceItem(item, FOutput.Position());
    if (FImages) {
        // There is no going back to an earlier image, so the item is made on the side.
        TVirtualMemoryStream scratch(FSwapFolder);
        if (!Produce(item, scratch, produce, onFailure)) return;
        const TBytes header = LocalHeaderOf(item);
        PlaceItem(item, WriteWhole(header));
        scratch.SetPosition(std::ssize(header));
        FOutput.CopyFrom(scratch, scratch.Size() - std::ssize(header));
    } else if (!Produce(item, FOutput, produce, onFailure)) {
        return;
    }
    if (AnnouncesDataDescriptor(item) || item.IsEncrypted()) item.SaveDataDescriptorToStream(FOutput);
}

void TZipWriter::AddDirectoryEntry(const TZipItem& item) {
    TMemoryStream entry;
    item.SaveDirectoryHeaderToStream(entry);
    const std::int64_t offset = WriteWhole(entry.Bytes());
    if (FFooter.TotalEntries == 0) StartDirectory(offset);
    NoteCurrentImage();
    FFooter.DirectorySize += entry.Size();
    ++FFooter.EntriesOnDisk;
    ++FFooter.TotalEntries;
}

TZipDirectoryFileFooter TZipWriter::Finish(const std::string& comment) {
    if (FFooter.TotalEntries == 0) StartDirectory(FOutput.Position());
    FFooter.ZipfileComment = comment;
    if (FImages) {
        EndImages(*FImages);
    } else {
        FFooter.SaveToStream(FOutput);
    }
    return FFooter;
}

void TZipWriter::PlaceItem(TZipItem& item, std::int64_t offset) {
    item.SetDiskNumberStart(CurrentImage());
    item.SetRelativeOffset(offset);
}

// Keeps the record on one image, and gives its offset there.
std::int64_t TZipWriter::WriteWhole(std::span<const std::byte> record) {
    if (FImages) {
        FImages->WriteUnspanned(record);
    } else {
        FOutput.WriteBuffer(record);
    }
    return FOutput.Position() - std::ssize(record);
}

bool TZipWriter::Produce(TZipItem& item, TStream& output, const TProducer& produce,
                         const std::function<void()>& onFailure) {
    TItemSlot slot(output, item, FSwapFolder);
    try {
        produce(slot);
        slot.Close();
        return true;
    } catch (const EUserAbort&) {
        throw;
    } catch (const EAbortProgress&) {
        throw EUserAbort();
    } catch (const std::exception&) {
        slot.Discard();
        onFailure();
        return false;
    }
}

void TZipWriter::StartDirectory(std::int64_t offset) {
    FFooter.StartDiskNumber = FFooter.DiskNumber = CurrentImage();
    FFooter.DirectoryOffset = offset;
}

void TZipWriter::NoteCurrentImage() {
    if (FFooter.DiskNumber == CurrentImage()) return;
    FFooter.DiskNumber = CurrentImage();
    FFooter.EntriesOnDisk = 0;
}

// The end records name the image that they lie on, so they are made anew when they slip to the next.
void TZipWriter::EndImages(TSpanWriteStream& images) {
    TMemoryStream records;
    FFooter.SaveToStream(records, FOutput.Position());
    if (!images.WriteUnspanned(records.Bytes(), true)) {
        NoteCurrentImage();
        FFooter.SaveToStream(images.Image());
    }
    if (CurrentImage() == 0) {
        images.Image().SetPosition(0);
        WriteMarker(images.Image(), kSingleImageMarker);
    }
}

}  // namespace zep
