#include <climits>

#include "engine/deflate/deflate_helper.h"
#include "engine/deflate/logger.h"
#include "platform/errors.h"
#include "tests/engine/deflate/codec_samples.h"
#include "tests/support/faults.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using enum TDeflateOption;
using testing::FieldsAre;

auto LengthsOf(const TDeflateHelper& settings) {
    return std::tuple(settings.PKZipOption(), settings.AmpleLength(), settings.ChainLength(), settings.MaxLazyLength());
}

TEST(DeflateHelper, PresetsBuildOnWhatCameBefore) {
    TDeflateHelper settings;
    for (const char ignored : {'n', 'q', '?'}) settings.SetPKZipOption(ignored);
    EXPECT_THAT(LengthsOf(settings), FieldsAre('n', 8, 32, 16));
    settings.SetPKZipOption('F');
    EXPECT_THAT(LengthsOf(settings), FieldsAre('f', 4, 32, 6));
    EXPECT_TRUE(settings.Options().Has(OptionLazyMatching));

    settings.IncludeOption(OptionAdler32);
    settings.SetPKZipOption('0');
    EXPECT_EQ(settings.Options(), (TDeflateOptions{OptionStored, OptionAdler32}));
    settings.SetPKZipOption('s');
    EXPECT_EQ(settings.Options(), (TDeflateOptions{OptionStored, OptionStatic, OptionDynamic, OptionAdler32}));
}

TEST(DeflateHelper, OnlyARealChangeEndsThePreset) {
    TDeflateHelper settings = WithPreset('n');
    settings.SetAmpleLength(16);
    settings.IncludeOption(OptionStatic);
    EXPECT_THAT(LengthsOf(settings), FieldsAre('n', 16, 32, 24));
    settings.SetAmpleLength(2);
    settings.SetChainLength(TDeflateHelper::kNoLimit);
    EXPECT_THAT(LengthsOf(settings), FieldsAre('?', 4, -1, 24));
}

TEST(DeflateHelper, RoundsAndLimitsTheWindow) {
    TDeflateHelper settings;
    for (const auto& [asked, given] : {std::pair(1000, 1024), {40000, 32768}, {INT_MAX, 32768}}) {
        settings.SetWindowSize(asked);
        EXPECT_EQ(settings.WindowSize(), given);
    }
    settings.IncludeOption(OptionDeflate64);
    settings.SetWindowSize(40000);
    EXPECT_EQ(settings.WindowSize(), 65536);
}

using Logger = TSandboxTest;

TEST_F(Logger, BuffersLinesAndTellsOnlyItsPosition) {
    const std::string longLine(10'000, 'x');
    {
        TLogger log(u"log");
        log.WriteLine("ab");
        EXPECT_EQ(log.Position(), 4);
        EXPECT_EQ(ContentOf("log"), "");
        log.LineDelimiter = TLineDelimiter::ldLF;
        log.WriteLine(longLine);
        log.WriteLine("");
        EXPECT_THAT([&] { log.SetPosition(0); }, FailsWith<EAssertionFailed>("no seeking allowed"));
        EXPECT_THAT([&] { log.Read({}); }, FailsWith<EAssertionFailed>("no reading allowed"));
    }
    EXPECT_EQ(ContentOf("log"), "ab\r\n" + longLine + "\n\n");
    EXPECT_THAT([] { TLogger(u""); }, FailsWith<EAssertionFailed>("a filename must be provided"));
}

TEST_F(Logger, KeepsWhatItAcceptedWhileTheDiskIsFull) {
    {
        TLogger log(u"log");
        const TFaultScope fullDisk(TFileOperation::Write);
        EXPECT_EQ(log.Write(AsBytes(std::string(5000, 'x'))), 4096U);
        EXPECT_EQ(log.Write(AsBytes("y")), 0U);
    }
    EXPECT_EQ(ContentOf("log"), std::string(4096, 'x'));
}

TEST_F(Logger, RecordsTheCallsOfTheCodec) {
    TDeflateHelper settings;
    settings.LogFile = u"log";
    Deflated("abc", settings);
    EXPECT_THAT(ContentOf("log"), testing::StartsWith("DEFLATING STREAM...\r\n"));
    EXPECT_THROW(Inflated("\x07", settings), EInflateError);
    EXPECT_EQ(ContentOf("log"),
              "INFLATING STREAM...\r\nNeed to recompile the app with UseLogging turned on\r\n"
              "Internal exception raised: starting new block, but invalid block type [Inflate]\r\n");
}

}  // namespace
}  // namespace zep
