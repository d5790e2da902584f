#include "engine/base/file_info.h"
#include "platform/memory_stream.h"
#include "tests/engine/archive/fake_archive.h"
#include "tests/support/faults.h"

namespace zep {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum TExtractOption;
using Extracting = TSandboxTest;

TEST_F(Extracting, OptionsDecideAboutFolders) {
    const std::pair<TExtractOptions, TTree> cases[] = {
        {{}, {{"a", "docs/a"}}},
        {{eoCreateDirs}, {{"a", "docs/a"}}},
        {{eoCreateDirs, eoRestorePath}, {{"docs/a", "docs/a"}, {"empty/", ""}}},
    };
    TFakeArchive archive({u"empty/", u"docs/a"});
    for (const auto& [options, tree] : cases) {
        const TTemporaryFolder base;
        archive.SetBaseDirectory(base.Path());
        archive.ExtractOptions = options;
        archive.ExtractFiles(u"*.*");
        EXPECT_EQ(TreeOf(NativePath(base.Path())), tree);
    }
    archive.SetBaseDirectory(u".");
    archive.ExtractOptions = {eoRestorePath};
    EXPECT_THROW(archive.ExtractFiles(u"*.*"), ENoSuchDirectory);
}

TEST_F(Extracting, AnUnusableNameFailsAloneAndTouchesNothing) {
    const std::vector<Text> bad = {u"../x", u"a/../../x",   u"..\\x", u"/../x", u"c:\\x", u"z:x", u"\\\\srv\\s\\x",
                                   u"//x",  u"a\0b"s,       u"",      u".",     u"a/..",  u"a/.", u"a\\",
                                   u"../",  Text(300, u'n')};
    std::vector<Text> names = bad;
    names.insert(names.end(), {u"./", u"/rooted", u"ab:c", u"./d:e", u"link/../f"});
    TFakeArchive archive(names);
    fs::create_directories("base");
    fs::create_directory_symlink(Temp, "base/link");
    archive.SetBaseDirectory(u"base");
    archive.ExtractFiles(u"*.*");

    std::vector<Text> failed;
    for (const auto& [name, code] : archive.Failures) failed.push_back(name);
    EXPECT_EQ(failed, bad);
    EXPECT_EQ(archive.FailuresWithException, bad.size());
    fs::remove("base/link");
    const TTree expected = {
        {"base/rooted", "/rooted"}, {"base/ab:c", "ab:c"}, {"base/d:e", "./d:e"}, {"base/f", "link/../f"}};
    EXPECT_EQ(TreeOf(Work), expected);
}

TEST_F(Extracting, ANameOfEndlessDepthFailsAloneOnADriveToo) {
    Text deep = u"x";
    while (deep.size() < 0xFFFF) deep += u"/x";
    TFakeArchive archive({deep, u"next"});
    archive.SetBaseDirectory(u"c:\\");
    archive.ExtractFiles(u"*.*");
    EXPECT_THAT(archive.Failures, ElementsAre(Pair(deep, ENAMETOOLONG)));
    EXPECT_EQ(ContentOf(DriveC / "next"), "next");
}

TEST_F(Extracting, ANewNameIsTrusted) {
    TFakeArchive archive({u"../a"});
    fs::create_directory("base");
    archive.SetBaseDirectory(u"base");
    for (const Text& name : {TextOf(Work / "native"), u"c:\\new\\drive"s, u"..\\up"s, u"in:side"s})
        archive.ExtractAt(0, name);
    EXPECT_EQ(TreeOf(Work), (TTree{{"native", "../a"}, {"up", "../a"}, {"base/in:side", "../a"}}));
    EXPECT_EQ(ContentOf(DriveC / "new/drive"), "../a");
}

TEST_F(Extracting, OverwritingCanBeRefusedOrRedirected) {
    PutTree(".", {{"keep", "old"}, {"aside", "old"}, {"replace", "old"}});
    TFakeArchive archive({u"keep", u"aside", u"replace", u"excluded"});
    archive.OnConfirmOverwrite = [](Text& name, bool& confirm) {
        confirm = name != u"keep";
        if (name == u"aside") name = u"other";
    };
    archive.ExtractFilesEx(u"*", u"ex*");
    EXPECT_EQ(TreeOf(Work), (TTree{{"keep", "old"}, {"aside", "old"}, {"other", "aside"}, {"replace", "replace"}}));
    EXPECT_THAT(archive.Failures, IsEmpty());
}

TEST_F(Extracting, DamagedItemLeavesTheExistingFileAndTheLoopGoesOn) {
    PutFile("damaged1", "old");
    TFakeArchive archive({u"damaged1", u"damaged2", u"good"});
    archive.ExtractFiles(u"*.*");
    EXPECT_EQ(TreeOf(Work), (TTree{{"damaged1", "old"}, {"good", "good"}}));
    EXPECT_THAT(archive.Failures, ElementsAre(Pair(u"damaged1", 19), Pair(u"damaged2", 19)));

    TMemoryStream stream;
    for (const TextView name : {u"missing", u"GOOD", u"damaged1"}) archive.ExtractToStream(name, &stream);
    EXPECT_EQ(AsChars(stream.Bytes()), "gooddamaged1");
    EXPECT_EQ(archive.FailuresWithException, 3U);

    archive.TagItems(u"*");
    EXPECT_THROW(archive.TestTaggedItems(), EZipBadCRC);
    archive.UnTagItems(u"dam*");
    EXPECT_NO_THROW(archive.TestTaggedItems());
}

TEST_F(Extracting, ProgressFollowsTheItemsAndCanAbort) {
    TFakeArchive archive({u"a", u"b", u"c"});
    std::vector<int> steps;
    int abortAt = -1;
    archive.OnArchiveProgress = [&](TEventSender&, std::uint8_t progress, bool& abort) {
        steps.push_back(progress);
        abort = progress == abortAt;
    };
    archive.ExtractTaggedItems();
    EXPECT_THAT(steps, ElementsAre(33, 66, 100, 100));
    abortAt = 66;
    EXPECT_THROW(archive.ExtractFiles(u"*"), EUserAbort);
    EXPECT_EQ(TreeOf(Work), (TTree{{"a", "a"}, {"b", "b"}}));
}

TEST_F(Extracting, ReplacedFilesTakeTheirPlacesInBatchesThatEachWaitOnce) {
    TTree old, extracted;
    std::vector<Text> names;
    for (std::size_t number = 0; number < 2 * TReplacementBatch::kMostFiles + 1; ++number) {
        const std::string name = "folder" + std::to_string(number % 3) + "/" + std::to_string(number);
        old[name] = "old";
        extracted[name] = name;
        names.push_back(FromUtf8(name));
    }
    PutTree(".", old);
    int flushes = 0;
    const TFaultScope watch([&](TFileOperation operation, const std::string&) {
        flushes += operation == TFileOperation::Flush;
        return 0;
    });
    TFakeArchive archive(names);
    archive.ExtractFiles(u"*");
    EXPECT_EQ(TreeOf(Work), extracted);
    EXPECT_EQ(flushes, 3);
    EXPECT_THAT(archive.Failures, IsEmpty());
}

TEST_F(Extracting, ACancelLetsTheWholeReplacementsTakeTheirPlaces) {
    PutTree(".", {{"a", "old"}, {"b", "old"}, {"c", "old"}});
    TFakeArchive archive({u"a", u"b", u"c"});
    archive.OnArchiveProgress = [&](TEventSender&, std::uint8_t progress, bool& abort) { abort = progress == 66; };
    EXPECT_THROW(archive.ExtractFiles(u"*"), EUserAbort);
    EXPECT_EQ(TreeOf(Work), (TTree{{"a", "a"}, {"b", "b"}, {"c", "old"}}));
}

TEST_F(Extracting, AFailedFlushFailsEachItemOfItsBatchAndKeepsTheirFiles) {
    const TTree old = {{"a", "old"}, {"b", "old"}};
    for (const bool failureEndsTheLoop : {false, true}) {
        fs::remove("new");
        PutTree(".", old);
        TFakeArchive archive({u"a", u"new", u"b"});
        if (failureEndsTheLoop) {
            archive.OnProcessItemFailure = [](auto&, auto&, auto, auto, int) { throw EUserAbort(); };
        }
        const TFaultScope fail(TFileOperation::Flush);
        if (failureEndsTheLoop) {
            EXPECT_THROW(archive.ExtractFiles(u"*"), EUserAbort);
        } else {
            archive.ExtractFiles(u"*");
            EXPECT_THAT(archive.Failures, ElementsAre(Pair(u"a", testing::_), Pair(u"b", testing::_)));
        }
        EXPECT_EQ(TreeOf(Work), (TTree{{"a", "old"}, {"b", "old"}, {"new", "new"}})) << failureEndsTheLoop;
    }
}

TEST_F(Extracting, ALinkIsReplacedAndNotWrittenThrough) {
    PutFile(Temp / "victim", "old");
    fs::create_symlink(Temp / "victim", "link");
    fs::create_symlink(Temp / "nothing", "dangling");
    TFakeArchive({u"link", u"dangling"}).ExtractFiles(u"*");
    EXPECT_EQ(TreeOf(Temp), (TTree{{"victim", "old"}}));
    EXPECT_EQ(TreeOf(Work), (TTree{{"link", "link"}, {"dangling", "dangling"}}));
}

TEST_F(Extracting, FilesGetDateAndReadOnlyFlagOfTheirItem) {
    struct TItem : TArchiveItem {
        std::uint32_t NativeFileAttributes() const override { return ExternalFileAttributes(); }
    } item;
    item.SetLastModTimeAsDateTime(DateTimeOf({2003, 4, 5, 6, 7, 8}));
    for (const std::uint32_t attributes : {kAttrReadOnly, 0U, kAttrReadOnly}) {
        item.SetExternalFileAttributes(attributes);
        TExtractionTarget(u"file").Commit(item);
        TFileInfoRec info;
        ASSERT_TRUE(ReadFileInfo(u"file", info));
        EXPECT_EQ(info.Attr & kAttrReadOnly, attributes);
        EXPECT_EQ(info.Time, item.LastModTimeAsDateTime());
    }
}

TEST_F(Extracting, WhateverFailsTheFileIsTheOldOrTheWholeNewOne) {
    for (const TTree& before : {TTree(), TTree{{"file", "old"}}}) {
        const auto prepare = [&] {
            fs::remove("file");
            PutTree(".", before);
        };
        const auto work = [] {
            TExtractionTarget target(u"file");
            target.Stream().WriteBuffer(AsBytes("new"));
            target.Commit(TArchiveItem());
        };
        const auto judge = [&](bool threw) { EXPECT_EQ(TreeOf(Work), (threw ? before : TTree{{"file", "new"}})); };
        EXPECT_GE(FailEachOperationInTurn(prepare, work, judge), 4);
    }
}

}  // namespace
}  // namespace zep
