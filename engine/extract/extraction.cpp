#include "engine/extract/extraction.h"

#include <algorithm>

#include "engine/archive/extraction_target.h"
#include "engine/base/engine_errors.h"
#include "engine/extract/bit_bucket_stream.h"
#include "engine/extract/item_data.h"
#include "engine/extract/item_decoding.h"

namespace zep {
namespace {

// An item can need zip64 in only one of its headers: for its offset, or for sizes that were not known yet.
bool VersionsAgree(const TZipItem& item, const TZipLocalFileHeader& local) {
    return local.VersionNeededToExtract == item.VersionNeededToExtract() ||
           std::max(local.VersionNeededToExtract, item.VersionNeededToExtract()) == kZip64Version;
}

// Some programs that stream leave the local date blank.
bool DatesAgree(const TZipItem& item, const TZipLocalFileHeader& local) {
    if (IsStreamed(local) && local.LastModFileTime == 0 && local.LastModFileDate == 0) return true;
    return local.LastModFileTime == item.LastModFileTime() && local.LastModFileDate == item.LastModFileDate();
}

bool SizesAgree(const TZipItem& item, const TZipLocalFileHeader& local) {
    constexpr std::size_t kSizeWidth = sizeof(std::int64_t);
    const auto zip64 = local.ExtraField.Get(kZip64ExtraId);
    if (!zip64 || zip64->size() < 2 * kSizeWidth) {
        return local.UncompressedSize == item.UncompressedSize() && local.CompressedSize == item.CompressedSize();
    }
    return LoadLittleEndian<std::int64_t>(zip64->data()) == item.UncompressedSize() &&
           LoadLittleEndian<std::int64_t>(zip64->data() + kSizeWidth) == item.CompressedSize();
}

// The local name may be a mere likeness, with the exact one at the end of its Unicode path field.
bool NamesAgree(const TZipItem& item, const TZipLocalFileHeader& local) {
    if (local.FileName == item.RawFileName()) return true;
    const auto unicodePath = local.ExtraField.Get(kUnicodePathExtraId);
    return unicodePath && AsChars(*unicodePath).ends_with(ToUtf8(item.FileName()));
}

bool HeadersAgree(const TZipItem& item, const TZipLocalFileHeader& local) {
    return VersionsAgree(item, local) && local.GeneralPurposeBitFlag == item.GeneralPurposeBitFlag() &&
           DatesAgree(item, local) && (IsStreamed(local) || (local.CRC32 == item.CRC32() && SizesAgree(item, local))) &&
           NamesAgree(item, local);
}

}  // namespace

void ExtractItemToFile(TArchive& sender, TArchiveItem& item, TextView newName) {
    auto& archive = dynamic_cast<TZipArchive&>(sender);
    auto& zipItem = dynamic_cast<TZipItem&>(item);
    if (item.IsDirectory()) return ExtractFolder(item, newName);

    const std::unique_ptr<TStream> data = OpenItemDataStream(archive, zipItem);
    TExtractionTarget target(newName, archive.Replacements());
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
