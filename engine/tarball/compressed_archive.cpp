#include "engine/tarball/compressed_archive.h"

#include "engine/base/engine_errors.h"
#include "engine/base/names.h"
#include "engine/extract/bit_bucket_stream.h"
#include "engine/extract/bzip2_streams.h"
#include "engine/extract/output_stream.h"
#include "engine/tarball/gzip_streams.h"
#include "platform/native_path.h"

namespace zep {
namespace {

// "data.txt.gz" holds "data.txt", and "data.tgz" holds "data.tar".
Text NameOfContent(TextView archiveName, bool isTar) {
    Text name = WithExtension(ShieldedFromDrive(NamePart(archiveName)), {});
    if (name.empty()) name = u"Daten";
    return isTar && !SameText(ExtensionOf(name), u".tar") ? name + u".tar" : name;
}

// In a zip item the stored size shows up a bzip2 stream that was cut short; here nothing else would.
class TWholeBzip2Reader final : public TStream {
public:
    explicit TWholeBzip2Reader(TStream& source) : FData(source) {}

    std::size_t Read(std::span<std::byte> buffer) override {
        const std::size_t count = FData.Read(buffer);
        if (count < buffer.size() && !FData.StreamEnded()) throw EArchiveReadError();
        return count;
    }
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override { return FData.Seek(offset, origin); }

private:
    TBZDecompressionStream FData;
};

}  // namespace

TStream& TCompressedArchive::Unpacked() {
    Stream().SetPosition(0);
    FUnpacker = CreateUnpacker();
    return *FUnpacker;
}

TEntryHeader TCompressedArchive::ReadItemHeader(TTarStreamHelper& reader) {
    if (Framing() == TFraming::Tar) return reader.Header;

    TBitBucketStream nowhere;
    TUnzipOutputStream counter(nowhere);
    reader.ExtractItemData(counter);
    const auto file = FileStatus(ArchiveName());
    TEntryHeader header = {NameOfContent(ArchiveName(), IsCompressedTar), TEntryKind::File, counter.BytesWritten(),
                           file ? file->ModifiedAt : UnixTimeNow(), UnixModeFromAttributes(0)};
    ReadStoredHeader(*FUnpacker, header);
    return header;
}

std::unique_ptr<TStream> TGzipArchive::CreateUnpacker() { return std::make_unique<TGzipReader>(Stream()); }

void TGzipArchive::ReadStoredHeader(const TStream& unpacker, TEntryHeader& header) const {
    const auto& gzip = static_cast<const TGzipReader&>(unpacker);
    if (!gzip.StoredName().empty()) header.Name = PathFromNative(gzip.StoredName());
    if (gzip.ModifiedAt() != 0) header.ModifiedAt = gzip.ModifiedAt();
}

void TGzipArchive::Pack(TStream& target, const TWriteContent& writeContent) {
    const TEntryHeader header = HeaderToStore();
    TGzipWriter writer(target, ToUtf8(header.Name), header.ModifiedAt);
    writeContent(writer);
    writer.Finish();
}

TEntryHeader TGzipArchive::HeaderToStore() const {
    using enum TArchiveAction;
    TEntryHeader header;
    if (Framing() == TFraming::Tar) return header;
    for (const TArchiveItem& item : FItemList) {
        if (item.Action == aaDelete || item.Action == aaFailed) continue;
        header.Name = item.FileName();
        if (item.Action == aaNone || item.Action == aaMove) {
            header.ModifiedAt = UnixTimeOf(CivilTimeOf(item.LastModTimeAsDateTime()));
        } else if (const auto file = item.Action == aaStreamAdd ? std::nullopt : FileStatus(item.DiskFileName)) {
            header.ModifiedAt = file->ModifiedAt;
        }
    }
    return header;
}

std::unique_ptr<TStream> TBzip2Archive::CreateUnpacker() { return std::make_unique<TWholeBzip2Reader>(Stream()); }

void TBzip2Archive::Pack(TStream& target, const TWriteContent& writeContent) {
    TBZCompressionStream writer(TBlockSize100k::bs9, target);
    writeContent(writer);
    writer.Finish();
}

}  // namespace zep
