#include "engine/zip/zip_records.h"

#include <algorithm>
#include <array>

#include "engine/base/engine_errors.h"
#include "engine/zip/record_fields.h"

namespace zep {
namespace {

using enum TZipCompressionMethod;

constexpr int kLocalHeaderSize = 30;
constexpr int kZip64EndRecordSize = 56;
constexpr std::int64_t kZip64EndRecordRest = kZip64EndRecordSize - 12;  // behind the signature and this number
constexpr int kEncryptionOverhead = 12;
constexpr std::uint8_t kSevenBits = 0x7F;

struct TLengths {
    std::uint16_t Name = 0;
    std::uint16_t Extra = 0;
};

template <std::size_t kSize>
std::array<std::byte, kSize> ReadRecord(TStream& stream) {
    std::array<std::byte, kSize> record{};
    stream.ReadBuffer(record);
    return record;
}

// A header that the archive has no room for is as invalid as one with a wrong signature.
template <std::size_t kSize>
std::array<std::byte, kSize> ReadHeader(TStream& stream) {
    std::array<std::byte, kSize> record{};
    if (stream.Read(record) != kSize) throw EZipInvalid();
    return record;
}

void ExpectSignature(TFieldReader& fields, std::uint32_t signature) {
    if (fields.Take<std::uint32_t>() != signature) throw EZipInvalid();
}

std::string ReadString(TStream& stream, std::uint16_t length) {
    std::string bytes(length, '\0');
    stream.ReadBuffer(std::as_writable_bytes(std::span(bytes)));
    return bytes;
}

std::uint16_t LengthField(std::size_t length) {
    if (length > kLongestZipField) throw EEngineException("Name oder Kommentar ist zu lang für ein Zip-Archiv");
    return length;
}

TLengths TakeSharedFields(TFieldReader& fields, TZipFileHeader& header) {
    TLengths lengths;
    fields.TakeInto(header.VersionNeededToExtract, header.GeneralPurposeBitFlag, header.RawCompressionMethod,
                    header.LastModFileTime, header.LastModFileDate, header.CRC32, header.CompressedSize,
                    header.UncompressedSize, lengths.Name, lengths.Extra);
    return lengths;
}

void ReadNameAndExtra(TStream& stream, TLengths lengths, TZipFileHeader& header) {
    if (!header.IsValid()) throw EZipInvalid();
    header.FileName = ReadString(stream, lengths.Name);
    header.ExtraField.LoadFromStream(stream, lengths.Extra);
}

void AppendSharedFields(TBytes& record, const TZipFileHeader& header) {
    AppendFields(record, header.VersionNeededToExtract, header.GeneralPurposeBitFlag, header.RawCompressionMethod,
                 header.LastModFileTime, header.LastModFileDate, header.CRC32, header.CompressedSize,
                 header.UncompressedSize, LengthField(header.FileName.size()),
                 LengthField(header.ExtraField.Buffer().size()));
}

void AppendNameAndExtra(TBytes& record, const TZipFileHeader& header) {
    AppendBytes(record, AsBytes(header.FileName));
    AppendBytes(record, header.ExtraField.Buffer());
}

}  // namespace

double CompressionRatioOf(std::int64_t compressedSize, std::int64_t uncompressedSize, bool isEncrypted) {
    if (uncompressedSize == 0) return 0;
    const std::int64_t data = std::max<std::int64_t>(compressedSize - (isEncrypted ? kEncryptionOverhead : 0), 0);
    return (1 - static_cast<double>(data) / static_cast<double>(uncompressedSize)) * 100;
}

void TZipFileHeader::SetIsUTF8(bool isUtf8) {
    GeneralPurposeBitFlag = (GeneralPurposeBitFlag & ~kFlagUtf8) | (isUtf8 ? kFlagUtf8 : 0);
}

TZipCompressionMethod TZipFileHeader::CompressionMethod() const {
    return static_cast<TZipCompressionMethod>(RawCompressionMethod & 0xFF);
}

void TZipFileHeader::SetCompressionMethod(TZipCompressionMethod method) {
    RawCompressionMethod = static_cast<std::uint8_t>(method) & kSevenBits;
}

bool TZipFileHeader::HasDataDescriptor() const {
    return CompressionMethod() == cmDeflated && HasFlag(kFlagDataDescriptor);
}

TZipDeflationOption TZipFileHeader::DeflationOption() const {
    using enum TZipDeflationOption;
    if (CompressionMethod() != cmDeflated) return doInvalid;
    if (HasFlag(kFlagDeflatedMaximum)) return HasFlag(kFlagDeflatedFast) ? doSuperFast : doMaximum;
    return HasFlag(kFlagDeflatedFast) ? doFast : doNormal;
}

TZipDictionarySize TZipFileHeader::DictionarySize() const {
    using enum TZipDictionarySize;
    if (CompressionMethod() != cmImploded) return dsInvalid;
    return HasFlag(kFlagImploded8K) ? ds8K : ds4K;
}

std::uint8_t TZipFileHeader::ShannonFanoTreeCount() const {
    if (CompressionMethod() != cmImploded) return 0;
    return HasFlag(kFlagImplodedThreeTrees) ? 3 : 2;
}

void TZipLocalFileHeader::LoadFromStream(TStream& stream) {
    const auto record = ReadHeader<kLocalHeaderSize>(stream);
    TFieldReader fields(record);
    fields.TakeInto(Signature);
    ReadNameAndExtra(stream, TakeSharedFields(fields, *this), *this);
}

void TZipLocalFileHeader::SaveToStream(TStream& stream) const {
    TBytes record;
    AppendFields(record, kLocalHeaderSignature);
    AppendSharedFields(record, *this);
    AppendNameAndExtra(record, *this);
    stream.WriteBuffer(record);
}

void TZipDirectoryFileHeader::LoadFromStream(TStream& stream) {
    const auto record = ReadHeader<kDirectoryHeaderSize>(stream);
    TFieldReader fields(record);
    fields.TakeInto(Signature, VersionMadeBy);
    const TLengths lengths = TakeSharedFields(fields, *this);
    const auto commentLength = fields.Take<std::uint16_t>();
    fields.TakeInto(DiskNumberStart, InternalFileAttributes, ExternalFileAttributes, RelativeOffset);
    ReadNameAndExtra(stream, lengths, *this);
    FileComment = ReadString(stream, commentLength);
}

void TZipDirectoryFileHeader::SaveToStream(TStream& stream) const {
    TBytes record;
    AppendFields(record, kDirectoryHeaderSignature, VersionMadeBy);
    AppendSharedFields(record, *this);
    AppendFields(record, LengthField(FileComment.size()), DiskNumberStart, InternalFileAttributes,
                 ExternalFileAttributes, RelativeOffset);
    AppendNameAndExtra(record, *this);
    AppendBytes(record, AsBytes(FileComment));
    stream.WriteBuffer(record);
}

void TZipDirectoryFileHeader::SetHostOS(std::uint8_t host) { VersionMadeBy = (host & kSevenBits) << 8; }

void TZip64Locator::LoadFromStream(TStream& stream) {
    const auto record = ReadRecord<kZip64LocatorSize>(stream);
    TFieldReader fields(record);
    ExpectSignature(fields, kZip64LocatorSignature);
    fields.TakeInto(Disk, Offset, TotalDisks);
    if (Offset < 0) throw EZipInvalid();
}

bool TZipDirectoryFileFooter::IsZip64() const {
    return std::max(DiskNumber, StartDiskNumber) >= kEscape16 || std::max(EntriesOnDisk, TotalEntries) >= kEscape16 ||
           std::max(DirectorySize, DirectoryOffset) >= kEscape32;
}

void TZipDirectoryFileFooter::LoadFromStream(TStream& stream) {
    const auto record = ReadRecord<kEndRecordSize>(stream);
    TFieldReader fields(record);
    ExpectSignature(fields, kEndRecordSignature);
    DiskNumber = fields.Take<std::uint16_t>();
    StartDiskNumber = fields.Take<std::uint16_t>();
    EntriesOnDisk = fields.Take<std::uint16_t>();
    TotalEntries = fields.Take<std::uint16_t>();
    DirectorySize = fields.Take<std::uint32_t>();
    DirectoryOffset = fields.Take<std::uint32_t>();
    ZipfileComment = ReadString(stream, fields.Take<std::uint16_t>());
}

void TZipDirectoryFileFooter::LoadZip64FromStream(TStream& stream) {
    const auto record = ReadRecord<kZip64EndRecordSize>(stream);
    TFieldReader fields(record);
    ExpectSignature(fields, kZip64EndRecordSignature);
    fields.Take<std::uint64_t>();  // the record's size
    fields.Take<std::uint32_t>();  // the two versions
    const auto widen = [&]<class T>(T& field, std::int64_t escape) {
        const T wide = fields.Take<T>();
        if (field == escape) field = wide;
    };
    widen(DiskNumber, kEscape16);
    widen(StartDiskNumber, kEscape16);
    widen(EntriesOnDisk, kEscape16);
    widen(TotalEntries, kEscape16);
    widen(DirectorySize, kEscape32);
    widen(DirectoryOffset, kEscape32);
    if (std::min({EntriesOnDisk, TotalEntries, DirectorySize, DirectoryOffset}) < 0) throw EZipInvalid();
}

void TZipDirectoryFileFooter::SaveToStream(TStream& stream, std::int64_t zip64TailOffset) const {
    TBytes records;
    if (IsZip64()) {
        if (zip64TailOffset == kAtStreamPosition) zip64TailOffset = stream.Position();
        AppendFields(records, kZip64EndRecordSignature, kZip64EndRecordRest, kZip64Version, kZip64Version, DiskNumber,
                     StartDiskNumber, EntriesOnDisk, TotalEntries, DirectorySize, DirectoryOffset);
        AppendFields(records, kZip64LocatorSignature, DiskNumber, zip64TailOffset, DiskNumber + 1);
    }
    AppendFields(records, kEndRecordSignature, Field16(DiskNumber), Field16(StartDiskNumber), Field16(EntriesOnDisk),
                 Field16(TotalEntries), Field32(DirectorySize), Field32(DirectoryOffset),
                 LengthField(ZipfileComment.size()));
    AppendBytes(records, AsBytes(ZipfileComment));
    stream.WriteBuffer(records);
}

void TZipDataDescriptor::SaveToStream(TStream& stream) const {
    TBytes record;
    AppendFields(record, kDataDescriptorSignature, CRC32);
    if (NeedsZip64Sizes(CompressedSize, UncompressedSize)) {
        AppendFields(record, CompressedSize, UncompressedSize);
    } else {
        AppendFields(record, Field32(CompressedSize), Field32(UncompressedSize));
    }
    stream.WriteBuffer(record);
}

}  // namespace zep
