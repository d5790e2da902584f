#include "engine/extract/extraction.h"

#include "engine/archive/extraction_target.h"
#include "engine/base/engine_errors.h"
#include "engine/extract/bit_bucket_stream.h"
#include "engine/extract/item_data.h"
#include "engine/extract/item_decoding.h"

namespace zep {
namespace {

bool SizesAgree(const TZipItem& item, const TZipLocalFileHeader& local) {
    constexpr std::size_t kSizeWidth = sizeof(std::int64_t);
    const auto zip64 = local.ExtraField.Get(kZip64ExtraId);
    if (!zip64 || zip64->size() < 2 * kSizeWidth) {
        return local.UncompressedSize == item.UncompressedSize() && local.CompressedSize == item.CompressedSize();
    }
    return LoadLittleEndian<std::int64_t>(zip64->data()) == item.UncompressedSize() &&
           LoadLittleEndian<std::int64_t>(zip64->data() + kSizeWidth) == item.CompressedSize();
}

bool HeadersAgree(const TZipItem& item, const TZipLocalFileHeader& local) {
    // With a data descriptor the local header was written before CRC-32 and sizes were known.
    const bool hasDescriptor = (local.GeneralPurposeBitFlag & kFlagDataDescriptor) != 0;
    return local.VersionNeededToExtract == item.VersionNeededToExtract() &&
           local.GeneralPurposeBitFlag == item.GeneralPurposeBitFlag() &&
           local.LastModFileTime == item.LastModFileTime() && local.LastModFileDate == item.LastModFileDate() &&
           (hasDescriptor || (local.CRC32 == item.CRC32() && SizesAgree(item, local))) &&
           local.FileName == item.RawFileName();
}

}  // namespace

void ExtractItemToFile(TArchive& sender, TArchiveItem& item, TextView newName) {
    auto& archive = dynamic_cast<TZipArchive&>(sender);
    auto& zipItem = dynamic_cast<TZipItem&>(item);
    if (item.IsDirectory()) return ExtractFolder(item, newName);

    const std::unique_ptr<TStream> data = OpenItemDataStream(archive, zipItem);
    TExtractionTarget target(newName);
    try {
        const bool isSound = DecodeItemData(archive, zipItem, *data, target.Stream());
        if (isSound || !target.Replaces()) target.Commit(item);
    } catch (const EUserAbort&) {
        archive.Status = TArchiveStatus::asInvalid;
        throw;
    }
}

void ExtractItemToStream(TArchive& sender, TArchiveItem& item, TStream* outStream) {
    auto& archive = dynamic_cast<TZipArchive&>(sender);
    auto& zipItem = dynamic_cast<TZipItem&>(item);
    if (outStream == nullptr) throw EBadStream();
    DecodeItemData(archive, zipItem, *OpenItemDataStream(archive, zipItem), *outStream);
}

void TestItem(TArchive& sender, TArchiveItem& item) {
    auto& archive = dynamic_cast<TZipArchive&>(sender);
    auto& zipItem = dynamic_cast<TZipItem&>(item);
    if (!HeadersAgree(zipItem, ReadLocalHeader(archive, zipItem))) throw EZipInvalidLFH();
    TBitBucketStream sink;
    ExtractItemToStream(sender, item, &sink);
}

}  // namespace zep
