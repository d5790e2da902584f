// Loading and extracting.
#include "engine/tarball/tar_archive.h"

#include "engine/archive/extraction_target.h"
#include "engine/base/engine_errors.h"
#include "engine/base/percentage.h"
#include "engine/extract/bit_bucket_stream.h"
#include "engine/extract/output_stream.h"

namespace zep {
namespace {

constexpr TExtractOptions kRestoreEverything = {TExtractOption::eoCreateDirs, TExtractOption::eoRestorePath};

}  // namespace

TTarArchive::TTarArchive(TextView fileName, TFileMode mode) : TArchive(fileName, mode) {
    ExtractOptions = kRestoreEverything;
}

TTarArchive::TTarArchive(TStream& stream, TextView archiveName) : TArchive(stream, archiveName) {
    ExtractOptions = kRestoreEverything;
}

void TTarArchive::LoadArchive() {
    FItemList.Clear();
    FReader.reset();
    IsDirty = false;
    Status = TArchiveStatus::asInvalid;  // until Load has seen us return
    if (Stream().Size() > 0) ReadItems();
}

void TTarArchive::ReadItems() {
    const std::int64_t size = Stream().Size();
    TTarStreamHelper& reader = Reader();
    bool abort = false;
    for (bool found = reader.FindFirstItem(); found; found = reader.FindNextItem()) {
        const TEntryHeader header = ReadItemHeader(reader);
        auto item = std::make_unique<TTarItem>();
        item->SetFileName(header.Name);
        item->DiskFileName = header.Name;
        item->Describe(header);
        item->LinkTarget = reader.LinkTarget;
        item->StoredIndex = Count();
        FItemList.Add(std::move(item));

        DoArchiveProgress(Percentage(Stream().Position(), size), abort);
        if (abort) throw EUserAbort();
    }
    reader.ReadTail();
    LinkHardLinks();
    DoArchiveProgress(kAllDone, abort);
}

// Only the archive's own stream can be read anywhere; a decompressor reads on from its start.
TTarStreamHelper& TTarArchive::Reader() {
    if (FReader) return *FReader;
    TStream& plain = Unpacked();
    return FReader.emplace(plain, Framing(), &plain == &Stream() ? TAccess::Random : TAccess::Sequential);
}

TTarStreamHelper& TTarArchive::ReaderAt(int storedIndex) {
    if (!Reader().SeekItem(storedIndex)) throw ETarInvalid();
    return Reader();
}

void TTarArchive::ExtractItemAt(int index, TextView newName) {
    const TTarItem& item = ItemAt(index);
    if (item.IsDirectory()) return ExtractFolder(item, newName);
    try {
        TExtractionTarget target(newName, Replacements());
        ExtractItemToStreamAt(index, &target.Stream());
        target.Commit(item);
    } catch (const EUserAbort&) {
        Status = TArchiveStatus::asInvalid;  // this is what ends the loop over the items
        throw;
    }
}

void TTarArchive::ExtractItemToStreamAt(int index, TStream* stream) {
    TTarItem& item = ItemAt(index);
    if (!stream) throw EBadStream();
    if (item.Kind == TEntryKind::Other) throw ETarBadOp();
    if (!item.LinkFault.empty()) throw EEngineException(item.LinkFault);

    TUnzipOutputStream output(*stream);
    output.UncompressedSize = item.UncompressedSize();
    output.OnProgress = OnProgress;
    TTarStreamHelper& reader = ReaderAt(item.DataIndex());
    const std::int64_t claimed = reader.Header.Size;
    reader.ExtractItemData(output);
    // A header can claim more than a plain entry's data. The item has the size of its file, as a listing would
    // have shown, had it known.
    if (reader.Header.Size < claimed) item.SetUncompressedSize(reader.Header.Size);
    if (output.BytesWritten() != item.UncompressedSize()) throw EArchiveReadError();
}

// A hard link's data is tested with the entry that holds it.
void TTarArchive::TestItemAt(int index) {
    TBitBucketStream nowhere;
    if (ItemAt(index).Kind == TEntryKind::File) ExtractItemToStreamAt(index, &nowhere);
}

}  // namespace zep
