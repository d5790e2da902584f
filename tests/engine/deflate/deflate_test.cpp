#include "engine/deflate/deflate.h"

#include "platform/errors.h"
#include "tests/engine/deflate/codec_samples.h"
#include "tests/support/programs.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using namespace std::string_literals;
using enum TDeflateOption;

TDeflateHelper WithWindow(int size) {
    TDeflateHelper settings;
    settings.SetWindowSize(size);
    return settings;
}

TDeflateHelper WithoutLimits() {
    TDeflateHelper settings;
    settings.SetAmpleLength(TDeflateHelper::kNoLimit);
    settings.SetChainLength(TDeflateHelper::kNoLimit);
    settings.SetMaxLazyLength(TDeflateHelper::kNoLimit);
    return settings;
}

std::vector<TDeflateHelper> EveryPlainSetting() {
    std::vector<TDeflateHelper> settings = {WithOptions({OptionStatic}), WithOptions({OptionDynamic}), WithWindow(3000),
                                            WithWindow(0), WithoutLimits()};
    for (const char letter : "02fnsx"s) settings.push_back(WithPreset(letter));
    return settings;
}

// One item "x" of method 9.
std::string ZipOf64KBVariant(const std::string& plain, const std::string& packed) {
    TBytes zip;
    const auto words = [&](std::initializer_list<std::uint16_t> values) {
        for (const std::uint16_t value : values) AppendLittleEndian(zip, value);
    };
    const auto longs = [&](std::initializer_list<std::size_t> values) {
        for (const std::uint32_t value : values) AppendLittleEndian(zip, value);
    };
    const auto text = [&](std::string_view bytes) {
        zip.insert(zip.end(), AsBytes(bytes).begin(), AsBytes(bytes).end());
    };
    const auto itemFields = [&] {
        words({21, 0, 9, 0, 33});
        longs({CRCByZlib(plain), packed.size(), plain.size()});
        words({1, 0});
    };

    text("PK\3\4");
    itemFields();
    text("x" + packed);
    const std::size_t directory = zip.size();
    text("PK\1\2\25\0"s);
    itemFields();
    text(std::string(14, '\0') + "x");
    const std::size_t directorySize = zip.size() - directory;
    text("PK\5\6");
    words({0, 0, 1, 1});
    longs({directorySize, directory});
    words({0});
    return std::string(AsChars(zip));
}

TEST(Deflate, ZlibReadsEveryPresetAndBlockType) {
    const std::string& plain = MixedData();
    int index = 0;
    for (TDeflateHelper& settings : EveryPlainSetting()) {
        SCOPED_TRACE(index++);
        TMemoryStream source(AsBytes(plain));
        TMemoryStream dest;
        EXPECT_EQ(Deflate(source, dest, &settings), CRCByZlib(plain));
        EXPECT_EQ(settings.NormalSize, plain.size());
        EXPECT_EQ(settings.CompressedSize, dest.Size());
        EXPECT_TRUE(InflatedByZlib(ContentOf(dest)) == plain);
    }
}

TEST(Deflate, ZlibReadsInputThatEndsAtALimit) {
    std::vector<std::string> inputs = {
        "", "a", "ab", "abc", "abcabc", "abcdabcd", std::string(259, 'a'), std::string(261, 'a')};
    for (const std::size_t size : {32'768, 32'770, 32'771, 65'535, 65'536}) inputs.push_back(RandomData(size));
    for (const TDeflateHelper& settings : EveryPlainSetting()) {
        for (const std::string& plain : inputs)
            EXPECT_TRUE(InflatedByZlib(Deflated(plain, settings)) == plain) << plain.size();
    }
}

using DeflateWithFiles = TSandboxTest;

TEST_F(DeflateWithFiles, SevenZipReadsThe64KBVariant) {
    const std::string& plain = MixedData();
    for (const TDeflateOption type : {OptionStatic, OptionDynamic}) {
        TDeflateHelper settings = WithDeflate64();
        settings.SetOptions({type, OptionLazyMatching, OptionDeflate64});
        const std::string packed = Deflated(plain, settings);
        PutFile("a.zip", ZipOf64KBVariant(plain, packed));
        EXPECT_TRUE(Shell("7z x -so a.zip") == plain);
        EXPECT_TRUE(Inflated(packed, settings) == plain);
    }
}

TEST(Deflate, WritesTheShortestStreamsExactly) {
    EXPECT_EQ(Deflated(""), "\x03\x00"s);
    EXPECT_EQ(Deflated("aaaaaaaaaa"), "\x4B\x84\x03\x00"s);
    EXPECT_EQ(Deflated("", WithPreset('0')), "\x01\x00\x00\xFF\xFF"s);
    EXPECT_EQ(Deflated(RandomData(100'000), WithPreset('0')).size(), 100'010U);
}

// Work on speed must not change a single choice of match, block or code, and nor must the size of the reads.
TEST(Deflate, OutputIsStable) {
    const std::vector<std::pair<TDeflateHelper, std::uint32_t>> cases = {
        {WithPreset('s'), 0xFC51EF27}, {WithPreset('f'), 0x1C53E9F1}, {WithPreset('2'), 0x602D318D},
        {WithPreset('n'), 0xA3C7E832}, {WithPreset('x'), 0x5BA72C75}, {WithDeflate64(), 0x4796DF92},
    };
    for (auto [settings, checksum] : cases) {
        TTricklingStream source(MixedData(), 1001);
        TMemoryStream dest;
        Deflate(source, dest, &settings);
        EXPECT_EQ(CRCByZlib(ContentOf(dest)), checksum) << settings.PKZipOption();
        EXPECT_EQ(CRCByZlib(Deflated(MixedData(), settings)), checksum) << settings.PKZipOption();
    }
}

TEST(Deflate, SearchesHarderInTextOnly) {
    TDeflateHelper sameLengths;
    sameLengths.SetAmpleLength(16);
    sameLengths.SetMaxLazyLength(24);
    // Without repeats at the start, a token is sure to end where the sample does.
    std::string text = RandomData(1100);
    std::ranges::replace(text, '\0', ' ');
    for (const char noise : RandomData(30'000, 2)) text += "acgt"[noise & 3];  // makes long chains
    EXPECT_LT(Deflated(text, WithPreset('n')).size(), Deflated(text, sameLengths).size());
    EXPECT_TRUE(Deflated('\0' + text, WithPreset('n')) == Deflated('\0' + text, sameLengths));
}

// Overwrites each byte as soon as it has been read, as a running database might.
class TChangingStream : public TMemoryStream {
public:
    using TMemoryStream::TMemoryStream;

    std::size_t Read(std::span<std::byte> buffer) override {
        const std::size_t count = TMemoryStream::Read(buffer);
        Seek(-static_cast<std::int64_t>(count), TSeekOrigin::Current);
        return Write(TBytes(count));
    }
};

TEST(Deflate, StoredBlocksHoldTheBytesThatWereSummed) {
    const std::string plain = RandomData(2'000'000);
    TChangingStream source(AsBytes("skipped" + plain));
    source.SetPosition(7);
    TMemoryStream dest;
    TDeflateHelper settings;
    settings.IncludeOption(OptionAdler32);
    EXPECT_EQ(Deflate(source, dest, &settings), AdlerByZlib(plain));
    EXPECT_TRUE(InflatedByZlib(ContentOf(dest)) == plain);
    EXPECT_LT(dest.Size(), plain.size() + 400);
}

TEST(Deflate, ReportsProgressWhereAStepEndsOnAMultipleOf4096) {
    const auto percentsFor = [](const std::string& plain, TDeflateHelper settings, std::int64_t streamSize) {
        std::vector<int> percents;
        settings.StreamSize = streamSize;
        settings.OnProgressStep = [&](int percent) { percents.push_back(percent); };
        Deflated(plain, settings);
        return percents;
    };
    using testing::ElementsAre;
    EXPECT_THAT(percentsFor(RandomData(13'000), {}, 32'768), ElementsAre(12, 25, 38));
    EXPECT_THAT(percentsFor(RandomData(13'000), {}, 8192), ElementsAre(50, 100, 100));
    EXPECT_THAT(percentsFor(std::string(8192, 'a'), {}, TDeflateHelper::kSourceSize), ElementsAre(100));
    EXPECT_THAT(percentsFor(RandomData(13'000), {}, 0), ElementsAre());
    EXPECT_THAT(percentsFor(RandomData(100'000), WithPreset('0'), TDeflateHelper::kSourceSize), ElementsAre(66, 100));
}

TEST(Deflate, FailsForAbortShortWriteShortSourceAndNoBlockType) {
    const std::string plain = RandomData(10'000);
    TDeflateHelper aborting;
    aborting.StreamSize = TDeflateHelper::kSourceSize;
    aborting.OnProgressStep = [](int) { throw EAbortProgress("stop"); };
    EXPECT_THROW(Deflated(plain, aborting), EAbortProgress);

    TMemoryStream source(AsBytes(plain));
    TTricklingStream dest("", 100);
    EXPECT_THAT([&] { Deflate(source, dest); },
                FailsWith<EDeflateError>("Deflate error. (Internal cause: could not write to the output stream"));

    TDeflateHelper storing = WithPreset('0');
    storing.StreamSize = 10'001;
    storing.OnProgressStep = [](int) {};
    EXPECT_THROW(Deflated(plain, storing), EReadError);

    EXPECT_THAT([] { Deflated("", WithOptions({OptionLazyMatching})); },
                FailsWith<EAssertionFailed>("must enable some kind of archiving"));
}

}  // namespace
}  // namespace zep
