#include "engine/base/engine_errors.h"
#include "engine/extract/bzip2_streams.h"
#include "engine/extract/lzma_decoder.h"
#include "engine/extract/ppmd_decoder.h"
#include "engine/extract/wavpack_decoder.h"
#include "tests/engine/extract/extraction_fixture.h"
#include "tests/engine/extract/test_streams.h"
#include "tests/support/programs.h"
#include "tests/support/sample_data.h"

namespace zep {
namespace {

using enum TSeekOrigin;
using enum TZipCompressionMethod;
using namespace std::string_literals;

using Adapters = TExtractionTest;

constexpr std::size_t kLzmaHeadSize = 4;
constexpr std::size_t kLzmaPropertiesSize = 5;

std::string Bzip2Of(const std::string& content) {
    TMemoryStream packed;
    TBZCompressionStream stream(TBlockSize100k::bs1, packed);
    stream.WriteBuffer(AsBytes(content));
    stream.Finish();
    EXPECT_EQ(stream.Position(), std::ssize(content));
    EXPECT_NEAR(stream.CompressionRate(), 100 - 100.0 * packed.Size() / content.size(), 0.01);
    return ContentOf(packed);
}

std::string DecodeLzma(const std::string& stored, std::int64_t size) {
    TMemoryStream input(AsBytes(stored).subspan(kLzmaHeadSize + kLzmaPropertiesSize));
    TMemoryStream output;
    LzmaDecodeToStream(AsBytes(stored).subspan(kLzmaHeadSize, kLzmaPropertiesSize), input, size, output);
    return ContentOf(output);
}

TEST_F(Adapters, Bzip2WritesWhat7zReadsAndReadsStreamsInARow) {
    const std::string content = RandomData(250000);
    PutFile("a.bz2", Bzip2Of(content));
    EXPECT_TRUE(Shell("7z x -so a.bz2") == content);
    ExpectRestores(Open(THandMadeItem{cmBzip2, Bzip2Of(content) + Bzip2Of("more") + "\0\0"s, content + "more"}),
                   {{"item", content + "more"}});
}

TEST_F(Adapters, Bzip2SeeksForwardOrToTheStart) {
    TMemoryStream packed(AsBytes(Bzip2Of("0123456789")));
    TBZDecompressionStream stream(packed);
    EXPECT_EQ(stream.Seek(2, Begin), 2);
    EXPECT_EQ(stream.Seek(3, Current), 5);
    EXPECT_EQ(ReadUpTo(stream, 100), "56789");
    EXPECT_THAT([&] { stream.Seek(1, Begin); }, FailsWith<EBZDecompressionError>("Invalid stream operation"));
    EXPECT_THROW(stream.Seek(1, Current), EReadError);
    stream.SetPosition(0);
    EXPECT_EQ(ReadUpTo(stream, 2), "01");

    TMemoryStream other(AsBytes("no bzip2"));
    TBZDecompressionStream refused(other);
    EXPECT_THAT([&] { ReadUpTo(refused, 1); }, FailsWith<EBZDecompressionError>("error -5"));
}

TEST_F(Adapters, LzmaDrainsTheLastMatchWhenTheInputIsUsedUp) {
    // The final match crosses the end of the 64 KB output buffer, and no end mark follows it.
    const std::string content(65536 + 20, 'a');
    const THandMadeItem item = ItemFrom7z(cmLZMA, "LZMA:eos=off", content);
    EXPECT_TRUE(DecodeLzma(item.Stored, std::ssize(content)) == content);
}

TEST_F(Adapters, LzmaMindsItsPropertiesAndItsEndMark) {
    const std::string content = SampleText(100000);
    std::string stored = ItemFrom7z(cmLZMA, "LZMA", content).Stored;
    EXPECT_TRUE(DecodeLzma(stored, kUnknownLzmaSize) == content);
    EXPECT_THAT([&] { DecodeLzma(stored, 5000); }, FailsWith<ELZMAException>("LZMA Data Error."));

    stored.replace(kLzmaHeadSize + 1, 4, "\xFF\xFF\xFF\xFF");  // a dictionary of 4 GB
    EXPECT_TRUE(DecodeLzma(stored, std::ssize(content)) == content);

    TMemoryStream nothing;
    EXPECT_THAT([&] { LzmaDecodeToStream(AsBytes("1234"), nothing, 1, nothing); },
                FailsWith<ELZMAException>("LZMA \"Unsupported\" Error."));
}

TEST_F(Adapters, PpmdNeedsItsEndSymbolAndSoundParameters) {
    const std::string stored = ItemFrom7z(cmPPMd, "PPMd", SampleText(10000)).Stored;
    TMemoryStream output;
    TMemoryStream cut(AsBytes(stored).first(stored.size() / 2));
    EXPECT_THROW(PpmdDecodeToStream(cut, output), EArchiveReadError);
    TMemoryStream unknownRestoreMethod(AsBytes("\x07\xF0" + stored.substr(2)));
    EXPECT_THAT([&] { PpmdDecodeToStream(unknownRestoreMethod, output); }, FailsWith<std::runtime_error>("PPMd"));
}

TEST_F(Adapters, WavPackRestoresTheFileByteForByte) {
    const std::string trailer = "LIST\4\0\0\0INFO"s;
    const std::string padded = WaveFile(1, 1, RandomData(1001));
    for (const std::string& file : {
             padded,
             padded.substr(0, padded.size() - 1),
             WaveFile(1, 3, RandomData(3 * 5001), trailer),
             WaveFile(2, 2, RandomData(4 * 70000), trailer),
             WaveFile(6, 4, RandomData(24 * 5000)),
             WaveFile(1, 2, RandomData(100), "junk\0\0\x20\0"s + RandomData(2 << 20)),
         }) {
        SCOPED_TRACE(file.size());
        ExpectRestores(Open(WavPackItem(file)), {{"item", file}});
    }
    TMemoryStream other(AsBytes("no WavPack"));
    EXPECT_THAT([&] { WavPackDecodeToStream(other, other, 1); },
                FailsWith<std::runtime_error>("WavPack decompression failed: "));
}

constexpr std::pair<int, int> kWaveFormats[] = {{1, 1}, {2, 2}, {1, 3}, {6, 4}};  // channels, bytes per sample
constexpr int kFrames = 3001;

// Samples packed without a wrapper are all that comes out, though the library stores a header of its own making beside
// them, wherever the size that the item declares has no room for that header.
TEST_F(Adapters, WavPackWithoutAWrapperWritesOnlyTheSamples) {
    for (const auto& [channels, bytesPerSample] : kWaveFormats) {
        const std::string samples = RandomData(channels * bytesPerSample * kFrames);
        PutFile("packed/a.wav", WaveFile(channels, bytesPerSample, samples));
        PutFile("packed/a.pcm", samples);
        const std::string rawFormat =
            Format("8000,%d%c,%d", 8 * bytesPerSample, bytesPerSample == 1 ? 'u' : 's', channels);
        for (const std::string& options : {"-r packed/a.wav"s, "--raw-pcm=" + rawFormat + " packed/a.pcm"}) {
            SCOPED_TRACE(options);
            Shell("wavpack -q -y " + options + " -o packed/a.wv && wvunpack -q -y packed/a.wv -o packed/b.wav");
            const std::string stored = ContentOf("packed/a.wv");
            const std::string unpacked = ContentOf("packed/b.wav");
            const std::string header = unpacked.substr(0, unpacked.size() - samples.size() - samples.size() % 2);
            const auto decode = [&](std::size_t declared) {
                TMemoryStream input(AsBytes(stored));
                TMemoryStream output;
                WavPackDecodeToStream(input, output, static_cast<std::int64_t>(declared));
                return ContentOf(output);
            };
            EXPECT_TRUE(decode(samples.size()) == samples);
            EXPECT_TRUE(decode(header.size() + samples.size() - 1) == samples);
            EXPECT_TRUE(decode(header.size() + samples.size()) == header + samples);
            ExpectRestores(Open({cmWavPack, stored, samples}), {{"item", samples}});
        }
    }
}

// Unpacked, such a stream gives a wave file with that header, which is then the file's own, whatever follows its
// samples: a tag behind the chunks, as taggers append it, or nothing where an odd count of them wants a pad byte.
TEST_F(Adapters, WavPackKeepsTheLibrarysHeaderThatAFileHeldAsItsOwn) {
    const std::string id3Tag = "TAG" + std::string(125, '\0');
    for (const auto& [channels, bytesPerSample] : kWaveFormats) {
        const std::string samples = RandomData(channels * bytesPerSample * kFrames);
        PutFile("raw/a.wav", WaveFile(channels, bytesPerSample, samples));
        Shell("wavpack -q -y -r raw/a.wav -o raw/a.wv && wvunpack -q -y raw/a.wv -o raw/b.wav");
        const std::string unpacked = ContentOf("raw/b.wav");
        std::vector<std::string> files = {unpacked, unpacked + id3Tag};
        if (samples.size() % 2 == 1) files.push_back(unpacked.substr(0, unpacked.size() - 1));
        for (const std::string& file : files) {
            SCOPED_TRACE(Format("%d channels of %d bytes, %zu bytes", channels, bytesPerSample, file.size()));
            ExpectRestores(Open(WavPackItem(file)), {{"item", file}});
        }
    }
}

TEST_F(Adapters, AFailedReadComesOutOfTheLibrariesAsItIs) {
    const std::string ppmd = ItemFrom7z(cmPPMd, "PPMd", SampleText(50000)).Stored;
    const std::string wavPack = WavPackItem(WaveFile(1, 1, SampleText(50000))).Stored;
    for (const std::size_t soundBytes : {std::size_t{3}, ppmd.size() - 100}) {
        TMemoryStream output;
        TFailingSource source(ppmd.substr(0, soundBytes));
        EXPECT_THAT([&] { PpmdDecodeToStream(source, output); }, FailsWith<EReadError>("bad sector"));
    }
    for (const std::size_t soundBytes : {std::size_t{3}, wavPack.size() - 100}) {
        TMemoryStream output;
        TFailingSource source(wavPack.substr(0, soundBytes));
        EXPECT_THAT([&] { WavPackDecodeToStream(source, output, 0); }, FailsWith<EReadError>("bad sector"));
    }
}

}  // namespace
}  // namespace zep
