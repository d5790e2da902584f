#include "engine/deflate/inflate.h"

#include <zlib.h>

#include <random>

#include "engine/deflate/huffman_tree.h"
#include "engine/deflate/out_bit_stream.h"
#include "tests/engine/deflate/codec_samples.h"
#include "tests/support/programs.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using namespace std::string_literals;
using enum TDeflateOption;

struct TBits {
    unsigned Value;
    int Count;
};

constexpr TBits kFinalStatic{3, 3};
constexpr TBits kFinalDynamic{5, 3};

TBits Symbol(int symbol) { return {FixedLiteralTree().Encode(symbol).Value, FixedLiteralTree().Encode(symbol).Length}; }
TBits Distance(int symbol) { return {FixedDistanceTree().Encode(symbol).Value, 5}; }

// With bytes behind it, so that the quick decoder gets to see every token first.
std::string HandMade(const std::vector<TBits>& fields) {
    TMemoryStream stream;
    TDfOutBitStream writer(stream);
    for (const TBits field : fields) writer.WriteBits(field.Value, field.Count);
    writer.Finish();
    return ContentOf(stream) + std::string(32, '\0');
}

// A dynamic block whose 258 code lengths are told with the symbols 16 (bit 0) and 18 (bit 1).
std::string WithCodeLengths(const std::vector<TBits>& runs) {
    std::vector<TBits> fields = {kFinalDynamic, {0, 14}, {1, 3}, {0, 3}, {1, 3}, {0, 3}};
    fields.insert(fields.end(), runs.begin(), runs.end());
    return HandMade(fields);
}

TEST(Inflate, ReadsEveryKindOfBlockFromZlibAndLeavesWhatFollows) {
    const std::string& plain = MixedData();
    for (const auto& [level, strategy] :
         {std::pair(0, Z_DEFAULT_STRATEGY), {1, Z_FIXED}, {6, Z_DEFAULT_STRATEGY}, {6, Z_RLE}, {6, Z_HUFFMAN_ONLY}}) {
        const std::string packed = DeflatedByZlib(plain, level, strategy);
        for (const std::size_t readSize : {std::size_t{3}, std::size_t{101}, packed.size() + 9}) {
            SCOPED_TRACE(testing::Message() << level << ' ' << strategy << ' ' << readSize);
            TTricklingStream source("<" + packed + "what follows", readSize);
            source.SetPosition(1);
            TMemoryStream dest;
            dest.WriteBuffer(AsBytes(">"));
            TDeflateHelper settings;
            EXPECT_EQ(Inflate(source, dest, &settings), CRCByZlib(plain));
            EXPECT_TRUE(ContentOf(dest) == ">" + plain);
            EXPECT_EQ(source.Position(), 1 + packed.size());
            EXPECT_EQ(settings.CompressedSize, packed.size());
            EXPECT_EQ(settings.NormalSize, plain.size());
        }
    }
}

TEST(Inflate, TestOnlyCountsAndSumsWithoutWriting) {
    const std::string& plain = MixedData();
    TMemoryStream source(AsBytes(DeflatedByZlib(plain, 1, Z_DEFAULT_STRATEGY)));
    TStream refusesEverything;
    TDeflateHelper settings = WithOptions({OptionTestOnly, OptionAdler32});
    EXPECT_EQ(Inflate(source, refusesEverything, &settings), AdlerByZlib(plain));
    EXPECT_EQ(settings.NormalSize, plain.size());
}

TEST(Inflate, TheLongLengthSymbolDependsOnTheVariant) {
    const std::string plain = HandMade({kFinalStatic, Symbol('a'), Symbol(285), Distance(0), Symbol(256)});
    EXPECT_EQ(Inflated(plain), std::string(259, 'a'));

    std::vector<TBits> fields = {kFinalStatic, Symbol('a')};
    for (int match = 0; match < 12; ++match) fields.insert(fields.end(), {Symbol(285), {0xFFFF, 16}, Distance(0)});
    fields.push_back(Symbol(256));
    EXPECT_TRUE(Inflated(HandMade(fields), WithDeflate64()) == std::string(1 + 12 * 65538, 'a'));
}

using InflateWithFiles = TSandboxTest;

TEST_F(InflateWithFiles, ReadsThe64KBVariantFrom7z) {
    PutFile("x", MixedData());
    Shell("7z a -tzip -mm=Deflate64 a.zip x");
    const std::string archive = ContentOf("a.zip");
    const auto field = [&](int offset) { return LoadLittleEndian<std::uint16_t>(&AsBytes(archive)[offset]); };
    ASSERT_EQ(field(8), 9);
    EXPECT_TRUE(Inflated(archive.substr(30 + field(26) + field(28)), WithDeflate64()) == MixedData());
}

TEST(Inflate, NamesEachKindOfBadData) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "no more compressed data in stream [TDfInBitStream.ReadBit]"},
        {"\x07", "invalid block type"},
        {"\x01\x05\x00\xFB\xFFhello"s, "length and NOT length do not match"},
        {HandMade({kFinalDynamic, {30, 5}}), "count of literal codes in dynamic block is greater than 286"},
        {HandMade({kFinalDynamic, {0, 5}, {30, 5}}), "count of distance codes in dynamic block is greater than 30"},
        {HandMade({kFinalDynamic}), "symbol not between 0 and 18"},
        {WithCodeLengths({{0, 1}, {0, 2}}), "repeat of no length"},
        {WithCodeLengths({{1, 1}, {127, 7}, {1, 1}, {110, 7}}), "passes the last code length"},
        {WithCodeLengths({{1, 1}, {127, 7}, {1, 1}, {109, 7}}), "invalid length symbol"},
        {HandMade({kFinalStatic, Symbol(286)}), "invalid length symbol: greater than 285"},
        {HandMade({kFinalStatic, Symbol('a'), Symbol(257), Distance(30)}), "invalid distance symbol: greater than 29"},
        {HandMade({kFinalStatic, Symbol('a'), Symbol(257), Distance(1)}), "before the start of the data"},
    };
    for (const auto& bad : cases) EXPECT_THAT([&] { Inflated(bad.first); }, FailsWith<EInflateError>(bad.second));
}

TEST(Inflate, AFailureLeavesWhatWasDecodedAndNoSizes) {
    TMemoryStream source(AsBytes(HandMade({kFinalStatic, Symbol('a'), Symbol('b'), Symbol(287)})));
    TMemoryStream dest;
    TDeflateHelper settings;
    EXPECT_THAT(
        [&] { Inflate(source, dest, &settings); },
        FailsWith<EInflateError>("Inflate error, possibly a corrupted compressed stream. (Internal cause: dec"));
    EXPECT_EQ(ContentOf(dest), "ab");
    EXPECT_EQ(settings.NormalSize, 0);
}

// In a static block seven zero bits are the end-of-block code, so padding could pass for a sound end.
TEST(Inflate, RefusesAStreamCutShortAnywhere) {
    for (const auto& [level, strategy] : {std::pair(0, Z_DEFAULT_STRATEGY), {6, Z_FIXED}, {6, Z_DEFAULT_STRATEGY}}) {
        const std::string packed = DeflatedByZlib(SampleText(400), level, strategy);
        for (std::size_t size = 0; size < packed.size(); ++size) {
            EXPECT_THROW(Inflated(packed.substr(0, size)), EInflateError) << level << ' ' << strategy << ' ' << size;
        }
    }
}

TEST(Inflate, JudgesDamagedStreamsAlikeInBothDecoders) {
    const auto outcome = [](const std::string& packed, std::size_t readSize) {
        TTricklingStream source(packed, readSize);
        TMemoryStream dest;
        try {
            Inflate(source, dest);
            return ContentOf(dest);
        } catch (const EInflateError& error) {
            return ContentOf(dest) + error.what();
        }
    };
    const std::string sound = DeflatedByZlib(SampleText(1500), 6, Z_DEFAULT_STRATEGY);
    std::mt19937 random;
    for (int round = 0; round < 500; ++round) {
        std::string damaged = sound;
        damaged[random() % (round % 2 == 0 ? 60 : sound.size())] ^= static_cast<char>(1 << random() % 8);
        // Single bytes never give the quick decoder room.
        ASSERT_EQ(outcome(damaged, damaged.size()), outcome(damaged, 1)) << round;
    }
}

TEST(Inflate, StopsWithTheTokenThatReachesThePartialSize) {
    const std::string packed =
        HandMade({kFinalStatic, Symbol('a'), Symbol(264), Distance(0), Symbol('b'), Symbol(256)});
    for (const auto& [partialSize, expected] : {std::pair(1, 1), {2, 11}, {11, 11}}) {
        TMemoryStream source(AsBytes(packed));
        TMemoryStream dest;
        TDeflateHelper settings;
        settings.PartialSize = partialSize;
        EXPECT_EQ(Inflate(source, dest, &settings), 0U);
        EXPECT_EQ(ContentOf(dest), std::string(expected, 'a'));
    }
}

TEST(Inflate, ReportsEachRefillAndStopsQuietlyOnAbort) {
    const std::string plain = RandomData(100'000);
    TMemoryStream source(AsBytes(DeflatedByZlib(plain, 0, Z_DEFAULT_STRATEGY)));
    TMemoryStream dest;
    std::vector<int> percents;
    TDeflateHelper settings;
    settings.StreamSize = TDeflateHelper::kSourceSize;
    settings.OnProgressStep = [&](int percent) {
        percents.push_back(percent);
        if (percent > 60) throw EAbortProgress("stop");
    };
    EXPECT_EQ(Inflate(source, dest, &settings), 0U);
    EXPECT_THAT(percents, testing::ElementsAre(16, 33, 49, 66));
    EXPECT_TRUE(dest.Size() > 0 && plain.starts_with(ContentOf(dest)));
}

TEST(Inflate, AShortWriteIsAnError) {
    TMemoryStream source(AsBytes(Deflated("some words")));
    TTricklingStream dest("", 4);
    EXPECT_THROW(Inflate(source, dest), EWriteError);
    EXPECT_EQ(ContentOf(dest), "some");
}

}  // namespace
}  // namespace zep
