#pragma once

#include <cstdint>
#include <string>

#include "engine/archive/archive_item.h"
#include "engine/zip/zip_records.h"

namespace zep {

// One entry of a zip archive: its central header, and beside it the true sizes, offset and disk. Each setter keeps
// the two in step, with a zip64 field for what the header cannot hold, so the item can be written at any time.
class TZipItem final : public TArchiveItem {
public:
    // All that writing the item may change.
    struct TSnapshot {
        TZipDirectoryFileHeader ItemInfo;
        TExtraField LFHExtraField;
        std::int64_t CompressedSize;
        std::int64_t UncompressedSize;
        std::int64_t RelativeOffset;
        std::uint32_t DiskNumberStart;
        TArchiveAction Action;
    };

    // Reads a central directory entry. A negative size or offset raises EZipInvalid.
    void LoadFromStream(TStream& stream);

    void SaveLocalHeaderToStream(TStream& stream) const;
    void SaveDirectoryHeaderToStream(TStream& stream) const { FItemInfo.SaveToStream(stream); }
    void SaveDataDescriptorToStream(TStream& stream) const;

    void SetFileName(TextView name) override;
    const std::string& RawFileName() const { return FItemInfo.FileName; }
    const std::string& FileComment() const { return FItemInfo.FileComment; }
    void SetFileComment(std::string_view comment) { FItemInfo.FileComment = comment; }

    void SetCompressedSize(std::int64_t size) override;
    void SetUncompressedSize(std::int64_t size) override;
    double CompressionRatio() const { return CompressionRatioOf(FCompressedSize, FUncompressedSize, IsEncrypted()); }
    std::uint32_t CRC32() const override { return FItemInfo.CRC32; }
    void SetCRC32(std::uint32_t crc) override { FItemInfo.CRC32 = crc; }

    // Where the local header lies.
    std::uint32_t DiskNumberStart() const { return FDiskNumberStart; }
    void SetDiskNumberStart(std::uint32_t disk);
    std::int64_t RelativeOffset() const { return FRelativeOffset; }
    void SetRelativeOffset(std::int64_t offset);

    TZipCompressionMethod CompressionMethod() const { return FItemInfo.CompressionMethod(); }
    void SetCompressionMethod(TZipCompressionMethod method);
    std::uint16_t GeneralPurposeBitFlag() const { return FItemInfo.GeneralPurposeBitFlag; }
    void SetGeneralPurposeBitFlag(std::uint16_t flags);
    bool IsEncrypted() const override { return FItemInfo.IsEncrypted(); }  // follows the flags alone
    TZipDeflationOption DeflationOption() const { return FItemInfo.DeflationOption(); }
    TZipDictionarySize DictionarySize() const { return FItemInfo.DictionarySize(); }
    std::uint8_t ShannonFanoTreeCount() const { return FItemInfo.ShannonFanoTreeCount(); }

    std::uint16_t LastModFileDate() const override { return FItemInfo.LastModFileDate; }
    void SetLastModFileDate(std::uint16_t date) override { FItemInfo.LastModFileDate = date; }
    std::uint16_t LastModFileTime() const override { return FItemInfo.LastModFileTime; }
    void SetLastModFileTime(std::uint16_t time) override { FItemInfo.LastModFileTime = time; }

    std::uint32_t ExternalFileAttributes() const override { return FItemInfo.ExternalFileAttributes; }
    void SetExternalFileAttributes(std::uint32_t attributes) override { FItemInfo.ExternalFileAttributes = attributes; }
    std::uint16_t InternalFileAttributes() const { return FItemInfo.InternalFileAttributes; }
    void SetInternalFileAttributes(std::uint16_t attributes) { FItemInfo.InternalFileAttributes = attributes; }
    std::uint32_t NativeFileAttributes() const override;
    bool IsDirectory() const override;

    std::uint16_t VersionMadeBy() const { return FItemInfo.VersionMadeBy; }
    void SetVersionMadeBy(std::uint16_t version) { FItemInfo.VersionMadeBy = version; }
    std::uint16_t VersionNeededToExtract() const { return FItemInfo.VersionNeededToExtract; }
    void SetVersionNeededToExtract(std::uint16_t version) { FItemInfo.VersionNeededToExtract = version; }
    std::uint8_t HostOS() const { return FItemInfo.HostOS(); }
    void SetHostOS(std::uint8_t host) { FItemInfo.SetHostOS(host); }

    // Of the central header, and of the local one; the second is filled when the item is first copied.
    TExtraField& ExtraField() { return FItemInfo.ExtraField; }
    TExtraField& LFHExtraField() { return FLFHExtraField; }

    void UpdateVersionFields();
    void UpdateZip64Extra();

    // Makes way for new data. Another program's host system and extra fields speak of the old data: they would
    // have the new attributes misread and the old date restored.
    void ForgetOrigin();

    TSnapshot Snapshot() const;
    void RevertTo(const TSnapshot& snapshot);

    bool IsInArchive = false;  // its data lies at RelativeOffset, whatever change is pending

private:
    void LoadZip64Extra();

    TZipDirectoryFileHeader FItemInfo;
    TExtraField FLFHExtraField;
    std::int64_t FRelativeOffset = 0;
    std::uint32_t FDiskNumberStart = 0;
};

}  // namespace zep
