#include <ctime>
#include <limits>

#include "engine/base/dos_time.h"
#include "engine/base/drives.h"
#include "engine/base/file_info.h"
#include "engine/base/folders.h"
#include "engine/base/percentage.h"
#include "platform/drives.h"
#include "platform/scope_exit.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using FileFacts = TSandboxTest;

TEST(DosTime, PacksToTwoSecondsAndKeepsToItsRange) {
    const std::pair<TCivilTime, std::uint32_t> cases[] = {
        {{2016, 3, 21, 14, 5, 9}, 0x4875'70A4},
        {{1969, 7, 20, 20, 17, 40}, 0x0021'0000},
        {{2200, 1, 1, 0, 0, 0}, 0xFF9F'BF7D},
    };
    for (const auto& [time, packed] : cases) EXPECT_EQ(DateTimeToDosDateTime(DateTimeOf(time)), packed);
    EXPECT_EQ(CivilTimeOf(DosDateTimeToDateTime(0x4875, 0x70A4)), (TCivilTime{2016, 3, 21, 14, 5, 8}));
    EXPECT_EQ(CivilTimeOf(DosDateTimeToDateTime(0, 0)).Year, 1979) << "an invalid date is no error";
}

TEST(DosTime, UnixTimeGoesByTheLocalBias) {
    const TScopeExit restoreZone(::tzset);
    const TEnvironmentScope zone("TZ", "EAST-2");
    ::tzset();
    EXPECT_EQ(LocalTimeBias(), -7200);
    EXPECT_EQ(CivilTimeOf(UnixTimeToLocalDateTime(86461)), (TCivilTime{1970, 1, 2, 2, 1, 1}));
    EXPECT_EQ(LocalDateTimeToUnixTime(DateTimeOf({1970, 1, 2, 2, 1, 1})), 86461);
    EXPECT_EQ(LocalDateTimeToUnixTime(DateTimeOf({1950, 6, 6, 3, 0, 0})), 3600);
    EXPECT_EQ(UnixTimeToLocalDateTime(-7201), 0);
}

TEST(Percentage, RoundsDownWhateverTheSizes) {
    constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
    const std::tuple<std::int64_t, std::int64_t, int> cases[] = {
        {0, 0, 0}, {7, 5, 100}, {2, 3, 66}, {kHuge - 1, kHuge, 99}};
    for (const auto& [done, total, percent] : cases) EXPECT_EQ(Percentage(done, total), percent);
}

TEST(Attributes, TranslateToAndFromUnixModes) {
    EXPECT_EQ(UnixModeFromAttributes(0x11), 040544U);
    EXPECT_EQ(UnixModeFromAttributes(0x20), 0644U);
    EXPECT_EQ(AttributesFromUnixMode(0100644), 0U);
    EXPECT_EQ(AttributesFromUnixMode(040555), 0x11U);
    EXPECT_EQ(AttributesFromUnixMode(0120777), kAttrSystem);
}

TEST_F(FileFacts, DateAndReadOnlyFlagReadBackAsSet) {
    PutFile("a", "12345");
    EXPECT_TRUE(SetFileDateTime(u"a", DateTimeOf({2001, 7, 3, 4, 5, 7})));
    EXPECT_EQ(ApplyFileAttributes(u"a", kAttrReadOnly), 0);
    TFileInfoRec info;
    ASSERT_TRUE(ReadFileInfo(u"a", info));
    EXPECT_EQ(CivilTimeOf(info.Time), (TCivilTime{2001, 7, 3, 4, 5, 6}));
    EXPECT_EQ(std::tuple(info.Size, info.Attr, info.Mode), std::tuple(5, 0x21, 0444U));

    EXPECT_FALSE(ReadFileInfo(u"missing", info));
    EXPECT_EQ(std::tuple(info.Time, info.Size, info.Attr, info.Mode), std::tuple(0, -1, -1, 0U));
    EXPECT_FALSE(SetFileDateTime(u"missing", 0));
    EXPECT_EQ(ApplyFileAttributes(u"missing", 0), ENOENT);
}

TEST_F(FileFacts, TemporaryFilesFallBackToTheSystemFolder) {
    EXPECT_NE(CreateTempFile(u"missing"), CreateTempFile(u"missing"));
    EXPECT_EQ(TreeOf(Temp).size(), 2U);
    EXPECT_EQ(MakeTempFileName(u".", false), u".\\VMS1.tmp");
    EXPECT_THAT(TreeOf(Work), testing::IsEmpty());
}

TEST_F(FileFacts, DisksOfASetAreLabelled) {
    struct TFloppy : IRemovableDrives {
        bool IsRemovable(char16_t letter) override { return letter == u'a'; }
        void SetLabel(char16_t, TextView label) override { Labels.emplace_back(label); }
        std::vector<Text> Labels;
    } floppy;
    RemovableDrives = &floppy;
    const TScopeExit unplug([] { RemovableDrives = nullptr; });

    EXPECT_TRUE(IsRemovableDrive(u"\\\\?\\A:\\x.zip"));
    EXPECT_FALSE(IsRemovableDrive(u"a.zip"));
    EXPECT_EQ(FreeSpaceOf(u"a:\\x.zip"), -1);
    EXPECT_GT(FreeSpaceOf(u"x.zip"), 0);
    WriteSpanLabel(u'A', 12);
    EXPECT_EQ(WriteVolumeLabel(u"fourteen chars", u'a'), 0);
    EXPECT_NE(WriteVolumeLabel(u"fixed", u'c'), 0);
    EXPECT_THAT(floppy.Labels, testing::ElementsAre(u"PKBACK# 012", u"fourteen ch"));
}

}  // namespace
}  // namespace zep
