// The records of the zip format. Each reads itself from a stream's position, or writes itself there in one piece.
//
// A wrong signature raises EZipInvalid, as does a header that ends within its fixed part; any other record that is
// cut short raises EReadError. A name, extra field or comment too long for its 16-bit length is refused on writing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/archive/extra_field.h"
#include "engine/zip/zip_enums.h"
#include "platform/stream.h"

namespace zep {

constexpr std::uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr std::uint32_t kDirectoryHeaderSignature = 0x02014B50;
constexpr std::uint32_t kEndRecordSignature = 0x06054B50;
constexpr std::uint32_t kZip64EndRecordSignature = 0x06064B50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064B50;
constexpr std::uint32_t kDataDescriptorSignature = 0x08074B50;
constexpr std::uint32_t kSpannedSetMarker = kDataDescriptorSignature;  // opens the first image of a set
constexpr std::uint32_t kSingleImageMarker = 0x30304B50;               // "PK00": the set ended on that image

constexpr int kDirectoryHeaderSize = 46;  // without name, extra field and comment
constexpr int kEndRecordSize = 22;        // without the comment
constexpr int kZip64LocatorSize = 20;
constexpr int kLongestZipField = 0xFFFF;

constexpr std::uint16_t kZip64ExtraId = 0x0001;
constexpr std::uint16_t kUnicodePathExtraId = 0x7075;
constexpr std::uint16_t kUnicodeNameExtraId = 0x554E;

// A field that holds its largest value says that the true one stands in a zip64 record or extra field.
constexpr std::uint16_t kEscape16 = 0xFFFF;
constexpr std::uint32_t kEscape32 = 0xFFFFFFFF;

constexpr std::uint16_t Field16(std::int64_t value) { return value >= kEscape16 ? kEscape16 : value; }
constexpr std::uint32_t Field32(std::int64_t value) { return value >= kEscape32 ? kEscape32 : value; }

// A local header and a data descriptor have both sizes in 64 bits, or neither.
constexpr bool NeedsZip64Sizes(std::int64_t compressedSize, std::int64_t uncompressedSize) {
    return compressedSize >= kEscape32 || uncompressedSize >= kEscape32;
}

constexpr std::uint16_t kZip64Version = 45;

// The general purpose bits. What bits 1 and 2 mean depends on the method.
constexpr std::uint16_t kFlagEncrypted = 1 << 0;
constexpr std::uint16_t kFlagDeflatedMaximum = 1 << 1;
constexpr std::uint16_t kFlagDeflatedFast = 1 << 2;
constexpr std::uint16_t kFlagImploded8K = 1 << 1;
constexpr std::uint16_t kFlagImplodedThreeTrees = 1 << 2;
constexpr std::uint16_t kFlagDataDescriptor = 1 << 3;
constexpr std::uint16_t kFlagUtf8 = 1 << 11;

// The percentage saved, leaving an encryption header out of account; 0 for an empty item.
double CompressionRatioOf(std::int64_t compressedSize, std::int64_t uncompressedSize, bool isEncrypted);

// What the local and the central header of an item share.
class TZipFileHeader {
public:
    bool IsValid() const { return Signature == FValidSignature; }
    bool IsEncrypted() const { return HasFlag(kFlagEncrypted); }
    bool IsUTF8() const { return HasFlag(kFlagUtf8); }
    void SetIsUTF8(bool isUtf8);
    TZipCompressionMethod CompressionMethod() const;
    void SetCompressionMethod(TZipCompressionMethod method);
    double CompressionRatio() const { return CompressionRatioOf(CompressedSize, UncompressedSize, IsEncrypted()); }

    // These four answer for their own method only: deflate, deflate, implode and implode.
    bool HasDataDescriptor() const;
    TZipDeflationOption DeflationOption() const;
    TZipDictionarySize DictionarySize() const;
    std::uint8_t ShannonFanoTreeCount() const;

    std::uint32_t Signature = 0;  // as read; writing always uses the valid one
    std::uint16_t VersionNeededToExtract = 0;
    std::uint16_t GeneralPurposeBitFlag = 0;
    std::uint16_t RawCompressionMethod = 0;
    std::uint16_t LastModFileTime = 0;
    std::uint16_t LastModFileDate = 0;
    std::uint32_t CRC32 = 0;
    std::uint32_t CompressedSize = 0;
    std::uint32_t UncompressedSize = 0;
    std::string FileName;  // as stored
    TExtraField ExtraField;

protected:
    explicit TZipFileHeader(std::uint32_t validSignature) : FValidSignature(validSignature) {}

private:
    bool HasFlag(std::uint16_t flag) const { return (GeneralPurposeBitFlag & flag) != 0; }

    std::uint32_t FValidSignature;
};

class TZipLocalFileHeader : public TZipFileHeader {
public:
    TZipLocalFileHeader() : TZipFileHeader(kLocalHeaderSignature) {}

    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;
};

class TZipDirectoryFileHeader : public TZipFileHeader {
public:
    TZipDirectoryFileHeader() : TZipFileHeader(kDirectoryHeaderSignature) {}

    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;

    std::uint8_t HostOS() const { return VersionMadeBy >> 8; }
    void SetHostOS(std::uint8_t host);  // clears the version beside it

    std::uint16_t VersionMadeBy = 0;
    std::uint16_t DiskNumberStart = 0;
    std::uint16_t InternalFileAttributes = 0;
    std::uint32_t ExternalFileAttributes = 0;
    std::uint32_t RelativeOffset = 0;
    std::string FileComment;
};

// Stands before the end record and tells where the zip64 end record is.
struct TZip64Locator {
    void LoadFromStream(TStream& stream);

    std::uint32_t Disk = 0;
    std::int64_t Offset = 0;
    std::uint32_t TotalDisks = 0;
};

// The end of the central directory: the end record and, where its fields are too narrow, the two zip64 records.
struct TZipDirectoryFileFooter {
    static constexpr std::int64_t kAtStreamPosition = -1;

    bool IsZip64() const;
    void LoadFromStream(TStream& stream);

    // Replaces the escapes, and only these.
    void LoadZip64FromStream(TStream& stream);

    // `zip64TailOffset` is where the records will lie in the archive.
    void SaveToStream(TStream& stream, std::int64_t zip64TailOffset = kAtStreamPosition) const;

    std::uint32_t DiskNumber = 0;
    std::uint32_t StartDiskNumber = 0;  // of the central directory
    std::int64_t EntriesOnDisk = 0;
    std::int64_t TotalEntries = 0;
    std::int64_t DirectorySize = 0;
    std::int64_t DirectoryOffset = 0;
    std::string ZipfileComment;
};

struct TZipDataDescriptor {
    void SaveToStream(TStream& stream) const;

    std::uint32_t CRC32 = 0;
    std::int64_t CompressedSize = 0;
    std::int64_t UncompressedSize = 0;
};

}  // namespace zep
