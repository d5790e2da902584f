#include "tests/engine/extract/extraction_fixture.h"

#include "engine/base/crc32.h"
#include "engine/extract/extraction.h"
#include "tests/engine/extract/legacy_streams.h"
#include "tests/support/programs.h"
#include "tests/support/sample_data.h"

namespace zep {
namespace {

using enum TZipCompressionMethod;
namespace fs = std::filesystem;

std::string Words(std::initializer_list<unsigned> values) { return TBitString().PutEach(values, 16).Bytes; }
std::string Longs(std::initializer_list<unsigned> values) { return TBitString().PutEach(values, 32).Bytes; }

unsigned SizeOf(const std::string& bytes) { return bytes.size(); }

}  // namespace

THandMadeItem ItemFrom7z(TZipCompressionMethod method, const std::string& methodName, const std::string& content) {
    PutFile("packed/item", content);
    Shell("cd packed && 7z a -tzip -mm=" + methodName + " a.zip item");
    TFileStream archive(u"packed/a.zip", TFileMode::Read);
    TZipLocalFileHeader header;
    header.LoadFromStream(archive);
    EXPECT_EQ(header.CompressionMethod(), method);
    const std::string stored = ContentOf("packed/a.zip").substr(archive.Position(), header.CompressedSize);
    fs::remove_all("packed");
    return {method, stored, content};
}

std::string THandMadeItem::Archive() const {
    constexpr unsigned kInvalidTime = 0xFFFF;  // which must not fail an item
    const std::string name = "item";
    const std::string shared =
        Words({Version, Flags, static_cast<unsigned>(Method), kInvalidTime, 0}) +
        Longs({CRC32.value_or(CRC32OfString(Content)), SizeOf(Stored), Size.value_or(Content.size())}) +
        Words({SizeOf(name), SizeOf(ExtraField)});
    const std::string body = "PK\3\4" + shared + name + ExtraField + Stored;
    const std::string directory =
        "PK\1\2" + Words({20}) + shared + Words({0, 0, 0}) + Longs({0, 0}) + name + ExtraField;
    return body + directory + "PK\5\6" + Words({0, 0, 1, 1}) + Longs({SizeOf(directory), SizeOf(body)}) + Words({0});
}

std::vector<THandMadeItem> ItemsOfEveryMethod(std::size_t size) {
    std::string text = SampleText(size);
    for (char& character : text) character &= 0x7F;
    return {
        {cmStored, text, text},
        {cmShrunk, ShrunkLiterals(text), text},
        {cmReduced3, ReducedLiterals(text), text},
        {cmImploded, ImplodedLiterals(text), text},
        ItemFrom7z(cmDeflated, "Deflate", text),
        ItemFrom7z(cmEnhancedDeflated, "Deflate64", text),
        ItemFrom7z(cmBzip2, "BZip2", text),
        ItemFrom7z(cmLZMA, "LZMA", text),
        ItemFrom7z(cmPPMd, "PPMd", text),
        WavPackItem(WaveFile(1, 1, text)),
    };
}

std::string WaveFile(int channels, int bytesPerSample, const std::string& samples, const std::string& trailer) {
    constexpr unsigned kRate = 8000;
    const unsigned frameSize = channels * bytesPerSample;
    const std::string chunks = "WAVEfmt " + Longs({16}) + Words({1, static_cast<unsigned>(channels)}) +
                               Longs({kRate, kRate * frameSize}) + Words({frameSize, 8U * bytesPerSample}) + "data" +
                               Longs({SizeOf(samples)}) + samples + std::string(samples.size() % 2, '\0') + trailer;
    return "RIFF" + Longs({SizeOf(chunks)}) + chunks;
}

THandMadeItem WavPackItem(const std::string& waveFile) {
    PutFile("packed/a.wav", waveFile);
    Shell("wavpack -q packed/a.wav");
    const std::string stored = ContentOf("packed/a.wv");
    fs::remove_all("packed");
    return {cmWavPack, stored, waveFile};
}

TZipArchive& TExtractionTest::Open(const std::string& file) {
    Failures.clear();
    fs::remove_all("out");
    fs::create_directory("out");
    FArchive = std::make_unique<TZipArchive>(FromUtf8(file), TFileMode::Read);
    FArchive->ExtractHelper = ExtractItemToFile;
    FArchive->ExtractToStreamHelper = ExtractItemToStream;
    FArchive->TestHelper = TestItem;
    FArchive->OnProcessItemFailure = [this](auto&, auto&, auto, auto, int code) { Failures.push_back(code); };
    FArchive->ExtractOptions = {TExtractOption::eoCreateDirs, TExtractOption::eoRestorePath};
    FArchive->SetBaseDirectory(TextOf(Work / "out"));
    FArchive->Load();
    return *FArchive;
}

TZipArchive& TExtractionTest::Open(const THandMadeItem& item) {
    PutFile("hand.zip", item.Archive());
    return Open("hand.zip");
}

void TExtractionTest::ExpectRestores(TZipArchive& archive, const TTree& tree) {
    archive.TagItems(u"*");
    EXPECT_NO_THROW(archive.TestTaggedItems());
    archive.ExtractFiles(u"*");
    EXPECT_THAT(Failures, testing::IsEmpty());
    EXPECT_TRUE(TreeOf("out") == tree);
}

}  // namespace zep
