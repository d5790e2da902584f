#include "engine/base/file_info.h"
#include "engine/base/file_search.h"
#include "platform/memory_stream.h"
#include "tests/engine/archive/fake_archive.h"

namespace zep {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;
using enum TArchiveAction;
using enum TStoreOption;
using Changing = TSandboxTest;

TEST_F(Changing, StoredNamesFollowTheOptions) {
    const std::tuple<TextView, TStoreOptions, std::string> cases[] = {
        {u"C:\\data\\x", {}, "C:\\data\\x"},
        {u"C:\\data\\..\\x", {soStripDrive, soRemoveDots}, "data\\..\\x"},
        {u"..\\..\\x", {soStripDrive, soRemoveDots}, "x"},
        {u".\\..\\d\\x", {soStripDrive, soRemoveDots}, "d\\x"},
        {u"C:\\data\\x", {soStripPath}, "x"},
        {u"\\\\srv\\share\\d\\x", {soStripDrive}, "d\\x"},
        {u"/tmp/a:b", {soStripDrive}, "tmp\\a:b"},
        {u"C:\\a:b", {soStripDrive}, ".\\a:b"},
    };
    TFakeArchive archive;
    for (const auto& [path, options, stored] : cases) {
        archive.StoreOptions = options;
        EXPECT_EQ(ToUtf8(archive.MakeStoredName(path)), stored);
    }
    PutFile(DriveC / "Base/Long Name.txt", "");
    archive.SetBaseDirectory(u"c:\\base");
    archive.DOSMode = true;
    EXPECT_EQ(archive.MakeStoredName(u"long name.TXT"), u"Base\\Long Name.txt");
}

TEST_F(Changing, RelativeMasksStartAtTheBaseAndLeaveOutExcludedFiles) {
    PutTree("base", {{"a.txt", ""}, {"b.bak", ""}, {"sub/c.txt", ""}, {"sub/d.bak", ""}});
    TFakeArchive archive;
    archive.SetBaseDirectory(u"base");
    archive.StoreOptions = {soRecurse};
    archive.AddFilesEx(u"*.*", u"*.BAK", kAnyAttributes);
    EXPECT_THAT(archive.Names(), ElementsAre("a.txt", "sub/", "sub/c.txt"));
    EXPECT_EQ(NativePath(archive[2].DiskFileName), Work / "base/sub/c.txt");
    EXPECT_EQ(archive[0].Action, aaAdd);
    EXPECT_TRUE(FolderExists(u"base")) << "the current folder is what it was";
}

TEST_F(Changing, TheOwnFileIsLeftOutUnderEveryName) {
    PutTree(".", {{"own.zip", ""}, {"sub/data", ""}});
    fs::create_symlink("../own.zip", "sub/alias");
    TFakeArchive archive;
    archive.StoreOptions = {soStripPath};
    archive.SetBaseDirectory(u"sub");
    for (const Text& mask : {Text(u"*"), Text(u"../*.zip"), TextOf(Work / "own.zip")}) archive.AddFiles(mask, 0);
    EXPECT_THAT(archive.Names(), ElementsAre("data"));
}

TEST_F(Changing, OddNamesComeBackExactlyOrFailAloud) {
    const TTree storable = {{"a:b", ""}, {"c:/d;e/*?", ""}, {"f;g/h:i", ""}};
    PutTree("from", storable);
    PutTree("from", {{"back\\slash", ""}, {"\xE4/x", ""}});
    TFakeArchive archive;
    archive.SetBaseDirectory(u"from");
    archive.StoreOptions = {soStripDrive, soRecurse};
    archive.AddFiles(u"*.*", 0);
    EXPECT_EQ(archive.FailuresWithException, 2U);

    fs::create_directory("to");
    archive.SetBaseDirectory(u"to");
    archive.ExtractFiles(u"*.*");
    TTree restored = TreeOf("to");
    for (auto& [name, content] : restored) content.clear();
    EXPECT_EQ(restored, storable);
}

TEST_F(Changing, ATakenNameFailsUnlessItMayBeUpdated) {
    PutFile("a", "12345");
    const std::tuple<TStoreOptions, std::int64_t, TArchiveAction> cases[] = {
        {{}, 1, aaNone}, {{soFreshen}, 5, aaNone}, {{soFreshen}, 1, aaFreshen}, {{soReplace}, 5, aaReplace}};
    for (const auto& [options, storedSize, action] : cases) {
        TFakeArchive archive({u"a"});
        archive[0].SetUncompressedSize(storedSize);
        archive[0].SetLastModTimeAsDateTime(FileDateTimeOf(u"a"));
        archive.StoreOptions = options;
        archive.AddFiles(u"a", 0);
        EXPECT_EQ(archive.Count(), 1);
        EXPECT_EQ(archive[0].Action, action);
        EXPECT_EQ(archive.IsDirty, action != aaNone);
        EXPECT_EQ(archive.Failures.size(), options == TStoreOptions() ? 1U : 0U);
    }
}

TEST_F(Changing, FresheningSearchesForBareNamesAndReportsMissingFiles) {
    PutFile("base/deep/found", "new");
    TFakeArchive archive({u"found", u"gone"});
    archive.SetBaseDirectory(u"base");
    archive.StoreOptions = {soRecurse};
    archive.FreshenFiles(u"*");
    EXPECT_EQ(archive[0].Action, aaFreshen);
    EXPECT_EQ(NativePath(archive[0].DiskFileName), Work / "base/deep/found");
    EXPECT_THAT(archive.Failures, ElementsAre(Pair(u"gone", 0)));
}

TEST_F(Changing, AStreamIsSavedAtOnce) {
    TFakeArchive archive;
    TMemoryStream data;
    archive.AddFromStream(u"a", &data);
    archive.AddFromStream(u"A", &data);
    EXPECT_THAT(archive.Failures, ElementsAre(Pair(u"A", kDuplicateNameCode)));
    archive.StoreOptions = {soReplace};
    archive.AddFromStream(u"A", &data);
    EXPECT_THAT(archive.Names(), ElementsAre("a"));
    EXPECT_EQ(archive.Saves, 2);
}

TEST_F(Changing, MovingNeedsAFreeName) {
    TFakeArchive archive({u"a", u"b"});
    archive.Move(archive[0], u"B");
    EXPECT_THAT(archive.Failures, ElementsAre(Pair(u"a", kDuplicateNameCode)));
    archive.Delete(archive[1]);
    archive.Move(archive[0], u"B");
    archive.Save();
    archive.Move(archive[0], u"b");
    EXPECT_EQ(archive.FindFile(u"a"), -1);
    EXPECT_THAT(archive.Names(), ElementsAre("b"));
    EXPECT_EQ(archive[0].Action, aaMove);
}

TEST_F(Changing, NothingGoesOnWithAnItemThatAPendingSaveRemoved) {
    TMemoryStream stream;
    const std::function<void(TFakeArchive&)> operations[] = {
        [](auto& archive) { archive.ExtractAt(0, {}); }, [&](auto& archive) { archive.ExtractToStream(u"a", &stream); },
        [](auto& archive) { archive.DeleteAt(0); },      [](auto& archive) { archive.FreshenAt(0); },
        [](auto& archive) { archive.ReplaceAt(0); },     [](auto& archive) { archive.Move(archive[0], u"c"); },
    };
    for (const auto& operation : operations) {
        TFakeArchive archive({u"a", u"b"});
        archive.DeleteAt(0);
        archive.OnConfirmProcessItem = [](auto&&...) { ADD_FAILURE(); };
        operation(archive);
        EXPECT_THAT(archive.Names(), ElementsAre("b"));
    }
}

TEST_F(Changing, LoopsKeepTheirPlaceWhileASaveShiftsTheItems) {
    TFakeArchive archive({u"a", u"b", u"c", u"d", u"e"});
    archive.DeleteFiles(u"a;c");
    archive.ExtractFiles(u"*");
    EXPECT_EQ(TreeOf(Work), (TTree{{"b", "b"}, {"d", "d"}, {"e", "e"}}));

    archive.DeleteAt(0);
    archive.AutoSave = true;
    archive.DeleteFilesEx(u"*", u"d");
    EXPECT_THAT(archive.Names(), ElementsAre("d"));
}

}  // namespace
}  // namespace zep
