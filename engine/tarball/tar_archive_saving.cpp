// Saving. The new archive is written beside the old one, and the items change only once it has taken its place.
#include "engine/base/engine_errors.h"
#include "engine/base/names.h"
#include "engine/base/percentage.h"
#include "engine/base/virtual_memory_stream.h"
#include "engine/tarball/tar_archive.h"
#include "platform/file_replacement.h"
#include "platform/memory_stream.h"
#include "platform/native_path.h"

namespace zep {

using enum TArchiveAction;

std::unique_ptr<TArchiveItem> TTarArchive::CreateItem(TextView fileName) {
    auto item = std::make_unique<TTarItem>();
    item->DiskFileName = FullPath(fileName);
    item->SetFileName(MakeStoredName(fileName));
    if (item->FileName().ends_with(u'/')) item->Kind = TEntryKind::Folder;
    return item;
}

Text TTarArchive::MakeStoredName(TextView fileSpec) {
    StoreOptions.Include(TStoreOption::soStripDrive);
    if (Framing() == TFraming::None) return ShieldedFromDrive(NamePart(fileSpec));
    Text name = TArchive::MakeStoredName(fileSpec);
    ToForwardSlashes(name);
    return name;
}

void TTarArchive::SaveArchive() {
    if (!IsDirty) return;
    if (OwnsStream()) {
        TFileReplacement replacement(ArchiveName(), LinkPolicy(), TReadOnlyPolicy::Refuse);
        const std::vector<TWrittenItem> written = WriteArchive(replacement.Stream());
        replacement.Commit();
        AcceptSaved(written);
        ReleaseStream();  // the items no longer describe the old file, even if the new one cannot be opened
        AdoptStream(std::make_unique<TFileStream>(ArchiveName(), TFileMode::Read));
    } else {
        TVirtualMemoryStream scratch(TempDirectory);
        const std::vector<TWrittenItem> written = WriteArchive(scratch);
        scratch.SetPosition(0);
        Stream().SetSize(0);
        Stream().SetPosition(0);
        Stream().CopyRestFrom(scratch);
        AcceptSaved(written);
    }
    ReportSaveProgress(kAllDone);
}

std::vector<TTarArchive::TWrittenItem> TTarArchive::WriteArchive(TStream& target) {
    std::vector<TWrittenItem> written;
    Pack(target, [&](TStream& plain) {
        TTarStreamHelper writer(plain, Framing());
        writer.WriteArchiveHeader();
        for (int index = 0; index < Count(); ++index) {
            TTarItem& item = ItemAt(index);
            FCurrentItem = &item;
            const bool stays = item.Action != aaDelete && item.Action != aaFailed;
            const bool hasNewContent = stays && item.Action != aaNone && item.Action != aaMove;
            if (auto header = hasNewContent ? WriteNewContent(writer, item) : std::nullopt) {
                written.push_back({&item, std::move(header)});
            } else if (stays && item.StoredIndex != TTarItem::kNotStored) {
                writer.CopyItem(ReaderAt(item.StoredIndex), item.FileName());
                written.push_back({&item, std::nullopt});
            }
            if (!ReportSaveProgress(Percentage(index + 1, Count() + 1))) throw EUserAbort();
        }
        writer.WriteArchiveTail();
    });
    return written;
}

// A source that cannot be opened is the item's failure. Once its header is out, any failure is the whole save's.
std::optional<TEntryHeader> TTarArchive::WriteNewContent(TTarStreamHelper& writer, TTarItem& item) {
    std::unique_ptr<TStream> file;
    try {
        file = OpenNewContent(item, writer.Header);
    } catch (const std::exception& error) {
        ReportFailure(item, TProcessType::ptAdd, error);
        return std::nullopt;
    }
    writer.WriteArchiveItem(file ? *file : *FInStream);
    return writer.Header;
}

// Null stands for the stream of AddFromStream.
std::unique_ptr<TStream> TTarArchive::OpenNewContent(const TTarItem& item, TEntryHeader& header) {
    if (item.Action == aaStreamAdd) {
        if (!FInStream) throw EBadStream();
        const std::int64_t size = FInStream->Size() - FInStream->Position();
        header = {item.FileName(), TEntryKind::File, size, UnixTimeNow(), UnixModeFromAttributes(0)};
        return nullptr;
    }
    const auto status = FileStatus(item.DiskFileName);
    if (!status) throw EFileNotFound();
    header = {item.FileName(), status->IsFolder() ? TEntryKind::Folder : TEntryKind::File, status->Size,
              status->ModifiedAt, UnixModeFromAttributes(status->Attributes)};
    if (status->IsFolder()) return std::make_unique<TMemoryStream>();
    return std::make_unique<TFileStream>(item.DiskFileName, TFileMode::Read);
}

// False when either handler asks to abort.
bool TTarArchive::ReportSaveProgress(std::uint8_t progress) {
    bool abortSave = false;
    bool abortArchive = false;
    DoArchiveSaveProgress(progress, abortSave);
    DoArchiveProgress(progress, abortArchive);
    return !abortSave && !abortArchive;
}

void TTarArchive::AcceptSaved(const std::vector<TWrittenItem>& written) {
    FReader.reset();
    for (int index = 0; index < Count(); ++index) ItemAt(index).StoredIndex = TTarItem::kNotStored;
    int storedIndex = 0;
    for (const auto& [item, newHeader] : written) {
        item->Action = aaNone;
        item->StoredIndex = storedIndex++;
        if (newHeader) item->Describe(*newHeader);
    }
    FItemList.DeleteIf([](const TArchiveItem& item) { return item.Action != aaNone && item.Action != aaFailed; });
    LinkHardLinks();
}

}  // namespace zep
