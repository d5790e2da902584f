#include "engine/extract/extraction.h"

#include "engine/base/engine_errors.h"
#include "tests/engine/extract/extraction_fixture.h"
#include "tests/engine/extract/test_streams.h"
#include "tests/support/faults.h"
#include "tests/support/programs.h"
#include "tests/support/sample_data.h"

namespace zep {
namespace {

using enum TZipCompressionMethod;
using testing::ElementsAre;
using testing::SizeIs;
namespace fs = std::filesystem;

using Extraction = TExtractionTest;

const int kBadCRC = EZipBadCRC().ErrorCode;
const TTree kOldFile{{"item", "old"}};

TTree SampleTree() {
    return {{"empty", ""},
            {"folder/text", SampleText(500000)},
            {"hollow/", ""},
            {"noise", RandomData(150000)},
            {"zeros", std::string(300000, '\0')}};
}

std::string NameOf(const THandMadeItem& item) { return ToUtf8(CompressionMethodName(item.Method)); }

TEST_F(Extraction, RestoresWhatOtherProgramsPack) {
    PutTree("in", SampleTree());
    for (const std::string command : {
             "zip -qr -0 ../a.zip .",
             "zip -qr -9 ../a.zip .",
             "zip -qr -Z bzip2 ../a.zip .",
             "zip -qr -fz ../a.zip .",
             "zip -qr - . | cat > ../a.zip",
             "zip -qr -s 64k ../a.zip .",
             "zip -qr -s 64k -Z bzip2 ../a.zip .",
             "zip -qr ../b.zip . && cat /bin/true ../b.zip > ../a.zip && zip -qA ../a.zip",
             "bsdtar --format zip -cf ../a.zip *",
             "7z a -mm=Deflate64 ../a.zip .",
             "7z a -mm=BZip2 -md=100k ../a.zip .",
             "7z a -mm=LZMA ../a.zip .",
             "7z a -mm=LZMA:eos=off:d=16:lc=8:lp=4 ../a.zip .",
             "7z a -mm=PPMd ../a.zip .",
             "7z a -mm=PPMd:mem=1m:o=16:a=0 ../a.zip .",
             "7z a -mm=PPMd:mem=1m:o=16:a=1 ../a.zip .",
         }) {
        SCOPED_TRACE(command);
        Shell("rm -f a.z* && cd in && " + command);
        ExpectRestores(Open("a.zip"), SampleTree());
    }
}

TEST_F(Extraction, EveryMethodWorksAcrossTheImagesOfASplitSet) {
    for (const THandMadeItem& item : ItemsOfEveryMethod(600000)) {
        SCOPED_TRACE(NameOf(item));
        PutFile("whole.zip", item.Archive());
        Shell("rm -f a.z* && zip -q -s 64k whole.zip --out a.zip && test -f a.z01");
        ExpectRestores(Open("a.zip"), {{"item", item.Content}});
    }
}

TEST_F(Extraction, AMissingImageCostsOnlyTheItemsInIt) {
    PutTree(".", {{"first", RandomData(100000)}, {"second", "on the last image"}});
    Shell("zip -q -s 64k a.zip first second && rm a.z01");
    Open("a.zip").ExtractFiles(u"*");
    EXPECT_THAT(Failures, SizeIs(1));
    EXPECT_EQ(TreeOf("out"), (TTree{{"second", "on the last image"}}));
}

TEST_F(Extraction, EveryMethodWritesOnFromTheTargetsPositionAndMindsAShortWrite) {
    for (const THandMadeItem& item : ItemsOfEveryMethod(100000)) {
        SCOPED_TRACE(NameOf(item));
        TZipArchive& archive = Open(item);
        TMemoryStream roomy;
        roomy.Write(AsBytes("head"));
        ExtractItemToStream(archive, archive.GetItem(0), &roomy);
        EXPECT_TRUE(ContentOf(roomy) == "head" + item.Content);

        TCrampedStream cramped(std::ssize(item.Content) - 1);
        EXPECT_THROW(ExtractItemToStream(archive, archive.GetItem(0), &cramped), EWriteError);
        EXPECT_THROW(ExtractItemToStream(archive, archive.GetItem(0), nullptr), EBadStream);
    }
}

TEST_F(Extraction, DamagedItemLeavesTheExistingFile) {
    const std::pair<const char*, void (*)(THandMadeItem&)> damages[] = {
        {"altered data", [](THandMadeItem& item) { item.Stored.replace(item.Stored.size() / 2, 6, "damage"); }},
        {"half the data", [](THandMadeItem& item) { item.Stored.resize(item.Stored.size() / 2); }},
        {"no data", [](THandMadeItem& item) { item.Stored.clear(); }},
        {"wrong CRC", [](THandMadeItem& item) { item.CRC32 = 1; }},
        {"size 0", [](THandMadeItem& item) { item.Size = 0; }},
        {"size too small", [](THandMadeItem& item) { item.Size = item.Content.size() - 1; }},
        {"size too large", [](THandMadeItem& item) { item.Size = 0xFFFFFFFE; }},
    };
    for (const THandMadeItem& sound : ItemsOfEveryMethod(100000)) {
        for (const auto& [what, damage] : damages) {
            SCOPED_TRACE(NameOf(sound) + ", " + what);
            THandMadeItem item = sound;
            damage(item);
            TZipArchive& archive = Open(item);
            PutTree("out", kOldFile);
            archive.ExtractFiles(u"*");
            EXPECT_THAT(Failures, SizeIs(1));
            EXPECT_TRUE(TreeOf("out") == kOldFile);
        }
    }
}

TEST_F(Extraction, OutputStopsAtTheStatedSize) {
    for (THandMadeItem item : ItemsOfEveryMethod(300000)) {
        SCOPED_TRACE(NameOf(item));
        item.Size = 70000;
        TZipArchive& archive = Open(item);
        archive.OnProcessItemFailure = nullptr;
        TMemoryStream target;
        EXPECT_ANY_THROW(ExtractItemToStream(archive, archive.GetItem(0), &target));
        EXPECT_LE(target.Size(), 70000);
    }
}

TEST_F(Extraction, NewFileWithAWrongCRCStaysOnlyWhenAHandlerWasTold) {
    const THandMadeItem item{.Stored = "damaged", .Content = "correct"};
    Open(item).ExtractFiles(u"*");
    EXPECT_THAT(Failures, ElementsAre(kBadCRC));
    EXPECT_EQ(TreeOf("out"), (TTree{{"item", "damaged"}}));

    TZipArchive& archive = Open(item);
    archive.OnProcessItemFailure = nullptr;
    EXPECT_THROW(ExtractItemToFile(archive, archive.GetItem(0), u"out/item"), EZipBadCRC);
    EXPECT_EQ(TreeOf("out"), TTree{});
}

TEST_F(Extraction, RefusesWhatItCannotDecodeAndLeavesNoFile) {
    const std::pair<THandMadeItem, int> cases[] = {
        {{.Stored = "x", .Content = "x", .Version = 0x0040}, EZipVersion().ErrorCode},
        {{.Method = cmTokenized, .Stored = "x", .Content = "x"}, EZipInvalidMethod().ErrorCode},
        {{.Method = TZipCompressionMethod{129}, .Stored = "x", .Content = "x"}, EZipInvalidMethod().ErrorCode},
    };
    for (const auto& [item, code] : cases) {
        Open(item).ExtractFiles(u"*");
        EXPECT_THAT(Failures, ElementsAre(code));
        EXPECT_EQ(TreeOf("out"), TTree{});
    }
    ExpectRestores(Open(THandMadeItem{.Stored = "x", .Content = "x", .Version = 0x0B3F}), {{"item", "x"}});
    ExpectRestores(Open(THandMadeItem{.Method = cmTokenized, .Stored = "anything", .Content = ""}), {{"item", ""}});
}

TEST_F(Extraction, AnItemThatWasNeverSavedDoesNotEmptyItsOwnFile) {
    TZipArchive& archive = Open(THandMadeItem{.Stored = "x", .Content = "x"});
    PutFile("out/added", "precious");
    archive.OnConfirmSave = [](TEventSender&, bool& confirm) { confirm = false; };
    archive.AddFiles(u"added", 0);
    archive.ExtractFiles(u"added");
    EXPECT_THAT(Failures, ElementsAre(EFileNotFound().ErrorCode));
    EXPECT_EQ(ContentOf("out/added"), "precious");
}

TEST_F(Extraction, CancelLeavesTheExistingFileAndAnInvalidArchive) {
    for (const THandMadeItem& item : ItemsOfEveryMethod(300000)) {
        SCOPED_TRACE(NameOf(item));
        TZipArchive& archive = Open(item);
        PutTree("out", kOldFile);
        archive.OnArchiveItemProgress = [](auto&, auto*, std::uint8_t, bool& abort) { abort = true; };
        EXPECT_THROW(ExtractItemToFile(archive, archive.GetItem(0), u"out/item"), EUserAbort);
        EXPECT_EQ(archive.Status, TArchiveStatus::asInvalid);
        EXPECT_TRUE(TreeOf("out") == kOldFile);
    }
}

TEST_F(Extraction, AFailingDiskLeavesTheOldFileOrTheWholeNewOne) {
    for (const THandMadeItem& item : ItemsOfEveryMethod(100000)) {
        SCOPED_TRACE(NameOf(item));
        TZipArchive* archive = nullptr;
        const auto prepare = [&] {
            archive = &Open(item);
            PutTree("out", kOldFile);
        };
        const auto judge = [&](bool threw) {
            EXPECT_TRUE((TreeOf("out") == TTree{{"item", threw ? "old" : item.Content}}));
        };
        FailEachOperationInTurn(
            prepare, [&] { ExtractItemToFile(*archive, archive->GetItem(0), u"out/item"); }, judge);
    }
}

TEST_F(Extraction, ReplacesALinkAndRestoresDatesAndTheReadOnlyFlag) {
    PutTree("in", {{"file", "new"}, {"folder/", ""}});
    Shell("cd in && chmod a-w file && touch -d '2001-02-03 04:05:06' * && zip -q ../a.zip *");
    TZipArchive& archive = Open("a.zip");
    PutFile("elsewhere", "untouched");
    fs::create_symlink("../elsewhere", "out/file");
    ExpectRestores(archive, TreeOf("in"));
    EXPECT_EQ(ContentOf("elsewhere"), "untouched");
    EXPECT_EQ(fs::status("out/file").permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_EQ(fs::last_write_time("out/file"), fs::last_write_time("in/file"));
    EXPECT_EQ(fs::last_write_time("out/folder"), fs::last_write_time("in/folder"));
}

TEST_F(Extraction, TestingComparesTheTwoHeaders) {
    const THandMadeItem item{.Stored = "content", .Content = "content"};
    // Version, flags, time, date, CRC-32, both sizes and the name.
    for (const int offset : {4, 6, 10, 12, 14, 18, 22, 30}) {
        std::string bytes = item.Archive();
        bytes[offset] ^= 2;
        PutFile("a.zip", bytes);
        TZipArchive& archive = Open("a.zip");
        EXPECT_THROW(TestItem(archive, archive.GetItem(0)), EZipInvalidLFH) << offset;
    }
    TZipArchive& archive = Open(THandMadeItem{.Stored = "damaged", .Content = "correct"});
    TestItem(archive, archive.GetItem(0));
    EXPECT_THAT(Failures, ElementsAre(kBadCRC));
}

TEST_F(Extraction, TestingAcceptsTheLocalHeadersOfSoundWriters) {
    const THandMadeItem item{.Stored = "content", .Content = "content", .Flags = kFlagDataDescriptor};
    PutFile("blank.zip", item.Archive().replace(10, 16, 16, '\0'));  // from the time to the sizes
    ExpectRestores(Open("blank.zip"), {{"item", "content"}});

    TZipArchive& archive = Open(item);
    archive.GetItem(0).SetFileName(u"ítem");
    EXPECT_THROW(TestItem(archive, archive.GetItem(0)), EZipInvalidLFH);
    THandMadeItem likeness = item;
    likeness.ExtraField = std::string("\x75\x70\x0A\0\1", 5) + "CRC!ítem";
    TZipArchive& other = Open(likeness);
    other.GetItem(0).SetFileName(u"ítem");
    EXPECT_NO_THROW(TestItem(other, other.GetItem(0)));
}

}  // namespace
}  // namespace zep
