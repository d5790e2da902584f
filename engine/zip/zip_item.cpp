#include "engine/zip/zip_item.h"

#include <algorithm>

#include "engine/base/engine_errors.h"
#include "engine/base/file_info.h"
#include "engine/base/names.h"
#include "engine/zip/record_fields.h"
#include "engine/zip/zip_item_names.h"
#include "platform/path.h"

namespace zep {
namespace {

constexpr std::uint16_t kFirstVersion = 10;
constexpr std::uint16_t kDeflateVersion = 20;  // also brought folders and encryption
constexpr std::uint16_t kHostBits = 0xFF00;
constexpr int kUnixModeShift = 16;
constexpr std::uint32_t kTypeAndOwnerReadBits = 0170400;  // every mode has some of them, and no Windows attribute does

}  // namespace

void TZipItem::LoadFromStream(TStream& stream) {
    FItemInfo.LoadFromStream(stream);
    FFileName = ReadStoredName(FItemInfo);
    FUncompressedSize = FItemInfo.UncompressedSize;
    FCompressedSize = FItemInfo.CompressedSize;
    FRelativeOffset = FItemInfo.RelativeOffset;
    FDiskNumberStart = FItemInfo.DiskNumberStart;
    LoadZip64Extra();

    DiskFileName = FFileName;
    ToBackslashes(DiskFileName);
    Action = TArchiveAction::aaNone;
    Tagged = false;
    IsInArchive = true;
}

void TZipItem::LoadZip64Extra() {
    const auto data = FItemInfo.ExtraField.Get(kZip64ExtraId);
    if (!data) return;
    TFieldReader fields(*data);
    for (std::int64_t* value : {&FUncompressedSize, &FCompressedSize, &FRelativeOffset}) {
        if (*value == kEscape32) fields.TakeInto(*value);
        if (*value < 0) throw EZipInvalid();
    }
    if (FDiskNumberStart == kEscape16) fields.TakeInto(FDiskNumberStart);
}

void TZipItem::SaveLocalHeaderToStream(TStream& stream) const {
    TZipLocalFileHeader header;
    header.VersionNeededToExtract = FItemInfo.VersionNeededToExtract;
    header.GeneralPurposeBitFlag = FItemInfo.GeneralPurposeBitFlag;
    header.RawCompressionMethod = FItemInfo.RawCompressionMethod;
    header.LastModFileTime = FItemInfo.LastModFileTime;
    header.LastModFileDate = FItemInfo.LastModFileDate;
    header.CRC32 = FItemInfo.CRC32;
    header.FileName = FItemInfo.FileName;

    header.ExtraField.Assign(FLFHExtraField);
    header.ExtraField.CloneFrom(FItemInfo.ExtraField, kUnicodePathExtraId);
    header.ExtraField.CloneFrom(FItemInfo.ExtraField, kUnicodeNameExtraId);
    if (NeedsZip64Sizes(FCompressedSize, FUncompressedSize)) {
        header.CompressedSize = header.UncompressedSize = kEscape32;
        TBytes sizes;
        AppendFields(sizes, FUncompressedSize, FCompressedSize);
        header.ExtraField.Put(kZip64ExtraId, sizes);
    } else {
        header.CompressedSize = FCompressedSize;
        header.UncompressedSize = FUncompressedSize;
        header.ExtraField.Delete(kZip64ExtraId);
    }
    header.SaveToStream(stream);
}

void TZipItem::SaveDataDescriptorToStream(TStream& stream) const {
    TZipDataDescriptor{CRC32(), FCompressedSize, FUncompressedSize}.SaveToStream(stream);
}

void TZipItem::SetFileName(TextView name) {
    TArchiveItem::SetFileName(name);
    ChooseStoredName(FFileName, FItemInfo);
}

void TZipItem::SetCompressedSize(std::int64_t size) {
    FCompressedSize = size;
    UpdateZip64Extra();
}

void TZipItem::SetUncompressedSize(std::int64_t size) {
    FUncompressedSize = size;
    UpdateZip64Extra();
}

void TZipItem::SetDiskNumberStart(std::uint32_t disk) {
    FDiskNumberStart = disk;
    UpdateZip64Extra();
}

void TZipItem::SetRelativeOffset(std::int64_t offset) {
    FRelativeOffset = offset;
    UpdateZip64Extra();
}

void TZipItem::SetCompressionMethod(TZipCompressionMethod method) {
    FItemInfo.SetCompressionMethod(method);
    UpdateVersionFields();
}

void TZipItem::SetGeneralPurposeBitFlag(std::uint16_t flags) {
    FItemInfo.GeneralPurposeBitFlag = flags;
    UpdateVersionFields();
}

// The host system is no guide: Unix programs leave the mode out, and others put one in.
std::uint32_t TZipItem::NativeFileAttributes() const {
    const std::uint32_t mode = ExternalFileAttributes() >> kUnixModeShift;
    return (mode & kTypeAndOwnerReadBits) != 0 ? AttributesFromUnixMode(mode) : ExternalFileAttributes() & 0xFF;
}

// Attributes alone make no folder of an item that has data, which would be dropped without a word.
bool TZipItem::IsDirectory() const {
    if (!FFileName.empty() && IsSeparator(FFileName.back())) return true;
    const bool hasData = FUncompressedSize > 0 && FCompressedSize > 0;
    return !hasData && ((ExternalFileAttributes() | NativeFileAttributes()) & kAttrFolder) != 0;
}

void TZipItem::UpdateVersionFields() {
    std::uint16_t needed = kFirstVersion;
    if (IsDirectory() || IsEncrypted() || CompressionMethod() > TZipCompressionMethod::cmImploded) {
        needed = kDeflateVersion;
    }
    if (FItemInfo.ExtraField.Has(kZip64ExtraId)) needed = kZip64Version;
    FItemInfo.VersionNeededToExtract = needed;
    FItemInfo.VersionMadeBy = (FItemInfo.VersionMadeBy & kHostBits) | std::max(needed, kDeflateVersion);
}

// All four fields are set anew, as other programs also escape values that would have fitted.
void TZipItem::UpdateZip64Extra() {
    FItemInfo.UncompressedSize = Field32(FUncompressedSize);
    FItemInfo.CompressedSize = Field32(FCompressedSize);
    FItemInfo.RelativeOffset = Field32(FRelativeOffset);
    FItemInfo.DiskNumberStart = Field16(FDiskNumberStart);

    TBytes wide;
    for (const std::int64_t value : {FUncompressedSize, FCompressedSize, FRelativeOffset}) {
        if (value >= kEscape32) AppendFields(wide, value);
    }
    if (FDiskNumberStart >= kEscape16) AppendFields(wide, FDiskNumberStart);

    const bool hadField = FItemInfo.ExtraField.Has(kZip64ExtraId);
    if (wide.empty()) {
        FItemInfo.ExtraField.Delete(kZip64ExtraId);
    } else {
        FItemInfo.ExtraField.Put(kZip64ExtraId, wide);
    }
    if (hadField != FItemInfo.ExtraField.Has(kZip64ExtraId)) UpdateVersionFields();
}

void TZipItem::ForgetOrigin() {
    FItemInfo.ExtraField.Clear();
    FLFHExtraField.Clear();
    ChooseStoredName(FFileName, FItemInfo);
    UpdateZip64Extra();
    UpdateVersionFields();
}

TZipItem::TSnapshot TZipItem::Snapshot() const {
    return {FItemInfo, FLFHExtraField, FCompressedSize, FUncompressedSize, FRelativeOffset, FDiskNumberStart, Action};
}

void TZipItem::RevertTo(const TSnapshot& snapshot) {
    FItemInfo = snapshot.ItemInfo;
    FLFHExtraField = snapshot.LFHExtraField;
    FCompressedSize = snapshot.CompressedSize;
    FUncompressedSize = snapshot.UncompressedSize;
    FRelativeOffset = snapshot.RelativeOffset;
    FDiskNumberStart = snapshot.DiskNumberStart;
    Action = snapshot.Action;
}

}  // namespace zep
