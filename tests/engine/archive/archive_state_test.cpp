#include "engine/deflate/deflate_errors.h"
#include "tests/engine/archive/fake_archive.h"

namespace zep {
namespace {

using ArchiveState = TSandboxTest;

TEST_F(ArchiveState, BaseDirectoryMustExistAndLosesOneSeparator) {
    PutTree(DriveC, {{"data/", ""}});
    const std::pair<TextView, TextView> cases[] = {
        {u"C:\\", u"C:\\"}, {u"/", u"/"}, {u"", u""}, {u"C:\\data\\\\", u"C:\\data\\"}, {u"C:\\data\\", u"C:\\data"}};
    TFakeArchive archive;
    for (const auto& [given, kept] : cases) {
        archive.SetBaseDirectory(given);
        EXPECT_EQ(archive.BaseDirectory(), kept);
    }
    EXPECT_THROW(archive.SetBaseDirectory(u"c:\\none"), ENoSuchDirectory);
    EXPECT_EQ(archive.BaseDirectory(), u"C:\\data");
}

TEST_F(ArchiveState, SavesOnlyConfirmedChangesOfAValidArchive) {
    TFakeArchive archive({u"a"});
    archive.Save();
    archive.DeleteAt(0);
    archive.OnConfirmSave = [](TEventSender&, bool& confirm) { confirm = false; };
    archive.Save();
    archive.OnConfirmSave = nullptr;
    archive.Status = TArchiveStatus::asInvalid;
    archive.Save();
    EXPECT_THROW(archive.ExtractFiles(u"*"), ENoArchive);
    EXPECT_EQ(archive.Saves, 0);
    EXPECT_TRUE(archive.IsDirty);

    archive.Load();
    archive.Save();
    EXPECT_FALSE(archive.IsDirty);
    archive.Save();
    EXPECT_EQ(archive.Saves, 2) << "an empty archive is saved even without a change";
}

TEST_F(ArchiveState, AFailedLoadIsAnnouncedAllTheSame) {
    TFakeArchive archive;
    int loads = 0;
    archive.OnLoad = [&](TEventSender&) { ++loads; };
    archive.Loadable = false;
    EXPECT_THROW(archive.Load(), EZipInvalid);
    EXPECT_EQ(loads, 1);
}

TEST_F(ArchiveState, AnAbortStopsTheCodecs) {
    TFakeArchive archive;
    archive.OnArchiveItemProgress = [](TEventSender&, TArchiveItem*, std::uint8_t done, bool& abort) {
        abort = done > 50;
    };
    archive.DoDeflateProgress(50);
    EXPECT_THAT([&] { archive.DoInflateProgress(51); }, FailsWith<EAbortProgress>("Process aborted by user"));
}

TEST_F(ArchiveState, TheLogHasALineForEachConfirmedOperation) {
    TFakeArchive archive({u"ä", u"refused"});
    archive.OnConfirmProcessItem = [](TEventSender&, TArchiveItem& item, TProcessType, bool& confirm) {
        confirm = item.FileName() != u"refused";
    };
    archive.LogFile = u"log";
    archive.SetLogging(true);
    archive.ExtractFiles(u"*");
    archive.DeleteFiles(u"*");

    const std::string bytes = ContentOf("log");
    Text log(bytes.size() / sizeof(char16_t), u' ');
    std::memcpy(log.data(), bytes.data(), bytes.size());
    const std::string time = "[^\r]+:[0-9]{2}\r\n";
    EXPECT_THAT(ToUtf8(log),
                testing::MatchesRegex("own.zip logging " + time + "ä extracted " + time + "ä deleted " + time));

    archive.LogFile = u"none\\log";
    EXPECT_THAT([&] { archive.SetLogging(true); }, FailsWith<EEngineException>("Error creating Log File"));
    EXPECT_TRUE(archive.Logging());
}

}  // namespace
}  // namespace zep
