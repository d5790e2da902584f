#include "engine/zip/zip_item.h"

#include <gmock/gmock.h>

#include "engine/base/engine_errors.h"
#include "engine/zip/item_slot.h"
#include "engine/zip/record_fields.h"
#include "platform/file_status.h"

namespace zep {
namespace {

using enum TZipCompressionMethod;

void Load(TZipItem& item, const TZipDirectoryFileHeader& header) {
    TMemoryStream stream;
    header.SaveToStream(stream);
    stream.SetPosition(0);
    item.LoadFromStream(stream);
}

template <class... T>
TBytes Fields(T... values) {
    TBytes bytes;
    AppendFields(bytes, values...);
    return bytes;
}

TBytes Zip64DataOf(const TExtraField& extra) {
    const auto data = extra.Get(kZip64ExtraId);
    return data ? TBytes(data->begin(), data->end()) : TBytes();
}

TEST(ZipItem, HasAZip64FieldForJustTheValuesThatReachTheirEscape) {
    constexpr std::int64_t kEscape = kEscape32;
    TZipItem item;
    item.SetCompressedSize(kEscape - 1);
    item.SetUncompressedSize(kEscape);
    item.SetRelativeOffset(kEscape + 1);
    item.SetDiskNumberStart(kEscape16);
    EXPECT_EQ(Zip64DataOf(item.ExtraField()), Fields(kEscape, kEscape + 1, std::uint32_t{kEscape16}));
    EXPECT_EQ(item.VersionNeededToExtract(), 45);

    TMemoryStream stream;
    item.SaveDirectoryHeaderToStream(stream);
    item.SaveLocalHeaderToStream(stream);
    item.SaveDataDescriptorToStream(stream);
    stream.SetPosition(0);
    TZipItem loaded;
    loaded.LoadFromStream(stream);
    EXPECT_EQ(std::tuple(loaded.CompressedSize(), loaded.UncompressedSize(), loaded.RelativeOffset()),
              std::tuple(kEscape - 1, kEscape, kEscape + 1));
    TZipLocalFileHeader local;
    local.LoadFromStream(stream);
    EXPECT_EQ(local.CompressedSize, kEscape32);
    EXPECT_EQ(Zip64DataOf(local.ExtraField), Fields(kEscape, kEscape - 1));
    EXPECT_EQ(stream.Size() - stream.Position(), 24);

    item.SetUncompressedSize(10);
    item.SetRelativeOffset(0);
    item.SetDiskNumberStart(0);
    EXPECT_EQ(item.ExtraField().Count(), 0);
    EXPECT_EQ(item.VersionNeededToExtract(), 10);
    EXPECT_EQ(LocalHeaderOf(item).size(), 30);
}

TEST(ZipItem, RefusesAZip64FieldThatIsShortOrNegative) {
    TZipDirectoryFileHeader header;
    header.UncompressedSize = header.RelativeOffset = kEscape32;
    TZipItem item;
    header.ExtraField.Put(kZip64ExtraId, Fields(std::int64_t{1}));
    EXPECT_THROW(Load(item, header), EReadError);
    header.ExtraField.Put(kZip64ExtraId, Fields(std::int64_t{1}, std::int64_t{-1}));
    EXPECT_THROW(Load(item, header), EZipInvalid);
}

TEST(ZipItem, RatioComesFromTheTrueSizes) {
    TZipItem item;
    EXPECT_EQ(item.CompressionRatio(), 0);
    item.SetGeneralPurposeBitFlag(kFlagEncrypted);
    item.SetUncompressedSize(std::int64_t{20} << 30);
    item.SetCompressedSize((std::int64_t{5} << 30) + 12);
    EXPECT_EQ(item.CompressionRatio(), 75);
}

TEST(ZipItem, FlagBitsOneAndTwoMeanWhatTheMethodSays) {
    using enum TZipDeflationOption;
    using enum TZipDictionarySize;
    const std::tuple<TZipCompressionMethod, int, TZipDeflationOption, TZipDictionarySize, int> cases[] = {
        {cmDeflated, 0, doNormal, dsInvalid, 0}, {cmDeflated, 2, doMaximum, dsInvalid, 0},
        {cmDeflated, 4, doFast, dsInvalid, 0},   {cmDeflated, 6, doSuperFast, dsInvalid, 0},
        {cmImploded, 2, doInvalid, ds8K, 2},     {cmImploded, 4, doInvalid, ds4K, 3},
        {cmStored, 6, doInvalid, dsInvalid, 0},
    };
    for (const auto& [method, flags, option, dictionary, trees] : cases) {
        TZipItem item;
        item.SetCompressionMethod(method);
        item.SetGeneralPurposeBitFlag(flags);
        EXPECT_EQ(std::tuple(item.DeflationOption(), item.DictionarySize(), int{item.ShannonFanoTreeCount()}),
                  std::tuple(option, dictionary, trees));
    }
    EXPECT_EQ(CompressionMethodName(cmReduced3), u"Reduced");
    EXPECT_EQ(CompressionMethodName(static_cast<TZipCompressionMethod>(11)), u"Unknown (11)");
}

TEST(ZipItem, AUnixModeCountsWhereThereIsOne) {
    const std::tuple<int, std::uint32_t, std::uint32_t> cases[] = {
        {0, 0x2021, 0x21},
        {3, 0100644U << 16 | 1, 0},
        {0, 040555U << 16, kAttrFolder | kAttrReadOnly},
        {3, 0444U << 16, kAttrReadOnly},
        {3, 0, 0},           // no mode is not a mode that forbids writing
        {0, 0x80020, 0x20},  // nor is an attribute of later Windows versions
    };
    for (const auto& [host, stored, native] : cases) {
        TZipItem item;
        item.SetHostOS(host);
        item.SetExternalFileAttributes(stored);
        EXPECT_EQ(item.NativeFileAttributes(), native);
    }
}

TEST(ZipItem, EitherKindOfAttributeMakesAFolderOfAnItemWithoutData) {
    for (const std::uint32_t stored : {kAttrFolder, 040755U << 16}) {
        TZipItem item;
        item.SetFileName(u"name");
        item.SetExternalFileAttributes(stored);
        item.SetUncompressedSize(4096);
        EXPECT_TRUE(item.IsDirectory());
        item.SetCompressedSize(1);
        EXPECT_FALSE(item.IsDirectory());
    }
}

}  // namespace
}  // namespace zep
