// What the zipper writes, as other programs and our own unzipper see it.
#include "engine/base/engine_errors.h"
#include "platform/drives.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/scope_exit.h"
#include "tests/save/compress/zipper_fixture.h"
#include "tests/support/faults.h"

namespace zep {
namespace {

namespace fs = std::filesystem;
using enum TZipSupportedMethod;
using enum TZipDeflationOption;
using testing::HasSubstr;

using RoundTrip = TZipperTest;

TTree MixedTree() {
    return {{"empty", ""},
            {"empty folder/", ""},
            {"tiny", "x"},
            {"sub/deep/text.txt", SampleText(700'000)},
            {"sub/noise.bin", RandomData(600'000)},
            {"sub/the last", SampleText(100)}};
}

TEST_F(RoundTrip, EveryMethodAndLevelWithAndWithoutPassword) {
    const std::tuple<TZipSupportedMethod, TZipDeflationOption, std::string> cases[] = {
        {smBestMethod, doNormal, ""}, {smBestMethod, doMaximum, "secret"},
        {smStored, doNormal, ""},     {smStored, doNormal, "secret"},
        {smDeflated, doFast, ""},     {smDeflated, doSuperFast, "secret"},
        {smDeflated, doInvalid, ""},
    };
    for (const auto& [method, option, password] : cases) {
        SCOPED_TRACE(Format("method %d, option %d %s", int(method), int(option), password.c_str()));
        Zipper.SetCompressionMethodToUse(method);
        Zipper.SetDeflationOption(option);
        Zipper.SetPassword(password);
        Pack(MixedTree());
        ExpectEveryoneToUnpack(MixedTree());

        const TZipItem& text = Zipper.GetZipItem(Zipper.FindFile(u"sub/deep/text.txt"));
        EXPECT_EQ(text.IsEncrypted(), !password.empty());
        EXPECT_EQ(text.CompressionRatio() > 50, method != smStored && option != doInvalid);
        EXPECT_EQ(text.DeflationOption(), method == smStored ? doInvalid : std::max(option, doNormal));
        const TZipItem& noise = Zipper.GetZipItem(Zipper.FindFile(u"sub/noise.bin"));
        EXPECT_EQ(noise.CompressionRatio() == 0, method != smDeflated);
    }
}

TEST_F(RoundTrip, NamesInsideAndOutsideTheCodePages) {
    const TTree known = {
        {"Größe/Übung.txt", "1"}, {"Győr.txt", "2"}, {"Gyor.txt", "its likeness"}, {"a;b*c?.txt", "3"}, {"c:d", "4"}};
    Pack(known);
    ExpectEveryoneToUnpack(known);

    // bsdtar reads one code page at a time, and unzip overlooks the UTF-8 flag of a DOS host.
    TTree all = {{"5 €.txt", "5"}, {"ßäö", "6"}, {"日本語/😀.txt", "7"}};
    all.insert(known.begin(), known.end());
    Pack(all);
    Shell("unzip -t x.zip");
    EXPECT_EQ(UnpackedBy("7z x ../x.zip"), all);
    EXPECT_EQ(Restored(), all);
}

TEST_F(RoundTrip, DatesAndTheReadOnlyFlag) {
    PutTree("in", {{"locked", "1"}, {"ancient", "2"}});
    SetModifiedTime(u"in/locked", 1'600'000'000);
    SetReadOnly(u"in/locked", true);
    SetModifiedTime(u"in/ancient", 5);
    Pack({});
    const auto expectFacts = [] {
        EXPECT_EQ(FileStatus(u"out/locked")->ModifiedAt, 1'600'000'000);
        EXPECT_EQ(FileStatus(u"out/locked")->Attributes, kAttrArchive | kAttrReadOnly);
        EXPECT_EQ(LocalTimeOf(FileStatus(u"out/ancient")->ModifiedAt), TCivilTime{1980});
        EXPECT_EQ(FileStatus(u"out/ancient")->Attributes, kAttrArchive);
    };
    UnpackedBy("unzip ../x.zip");
    expectFacts();
    Restored();
    expectFacts();
}

TEST_F(RoundTrip, ASplitSetWhichCannotBeUpdated) {
    Zipper.SetSpanningThreshold(100'000);
    Zipper.SetPassword("secret");
    Pack(MixedTree());
    EXPECT_EQ(fs::file_size("x.z06"), 100'000);
    EXPECT_THAT(UnpackedBy("7z x -psecret ../x.zip"), HoldsTheSameAs(MixedTree()));
    EXPECT_THAT(Restored(), HoldsTheSameAs(MixedTree()));

    Zipper.DeleteAt(0);
    EXPECT_THROW(Zipper.Save(), EZipSpanOverwrite);
    EXPECT_EQ(Zipper.GetItem(0).Action, TArchiveAction::aaNone);
}

TEST_F(RoundTrip, ASplitSetWhereverItsBordersFallAndOverALongerOne) {
    const TTree tree = {{"first", SampleText(150)}, {"second", "2"}, {"third", RandomData(90)}};
    for (int threshold = 100; threshold < 650; threshold += 37) {
        SCOPED_TRACE(threshold);
        Zipper.SetSpanningThreshold(threshold);
        Pack(tree);
        EXPECT_EQ(Restored(), tree);
        EXPECT_EQ(UnpackedBy("7z x ../x.zip"), tree);
    }
    EXPECT_TRUE(ContentOf("x.zip").starts_with("PK00PK\3\4"));  // the last one fits into one image
    ExpectEveryoneToUnpack(tree);
}

TEST_F(RoundTrip, MoreItemsThanSixteenBitsCanCount) {
    constexpr int kCount = 66'000;
    PutFile("in/source", "content");
    Zipper.SetCompressionMethodToUse(smStored);  // that many deflate calls take minutes under the sanitizers
    Zipper.NewArchive(u"x.zip");
    for (int number = 0; number < kCount; ++number) {
        auto item = std::make_unique<TZipItem>();
        item->SetFileName(FromUtf8(std::to_string(number)));
        item->DiskFileName = u"source";
        Zipper.Archive()->Add(std::move(item));
    }
    Zipper.CloseArchive();

    EXPECT_EQ(Shell("unzip -p x.zip | wc -c"), std::to_string(kCount * 7) + "\n");
    EXPECT_THAT(Shell("7z t x.zip"), HasSubstr("Files: 66000"));
    EXPECT_EQ(Shell("bsdtar -tf x.zip | wc -l"), "66000\n");
    Zipper.OpenArchive(u"x.zip");
    EXPECT_EQ(Zipper.FindFile(u"65999"), kCount - 1);
}

// Drive a:, whose disks are folders that take no more writes once a file has reached their size.
class TDiskDrive final : public IRemovableDrives {
public:
    explicit TDiskDrive(const fs::path& drives) : FLink(drives / "a") {
        fs::create_directories(drives);
        RemovableDrives = this;
        Insert(1);
    }
    ~TDiskDrive() override { RemovableDrives = nullptr; }

    bool IsRemovable(char16_t letter) override { return letter == u'a'; }
    void SetLabel(char16_t, TextView label) override { Labels.push_back(ToUtf8(label)); }

    void Insert(int disk) {
        Disk = disk;
        const fs::path folder = fs::absolute("disk" + std::to_string(disk));
        fs::create_directory(folder);
        fs::remove(FLink);
        fs::create_directory_symlink(folder, FLink);
    }

    int Disk = 0;
    std::vector<std::string> Labels;

private:
    fs::path FLink;
    TFaultScope FCapacity{[this](TFileOperation operation, const std::string& path) {
        const bool writes = operation == TFileOperation::Write && path.starts_with(FLink.native());
        return writes && fs::file_size(path) >= 250'000 ? ENOSPC : 0;
    }};
};

TEST_F(RoundTrip, ASetOfRemovableDisks) {
    TDiskDrive drive(Drives);
    PutTree("in", MixedTree());
    AddEverythingToNewArchive(u"a:\\x.zip");
    EXPECT_THROW(Zipper.Save(), EUserAbort);  // nobody is there to ask
    EXPECT_THAT(TreeOf("disk1"), testing::IsEmpty());

    Zipper.SetOnRequestBlankDisk([&](TEventSender&, bool&) { drive.Insert(drive.Disk + 1); });
    Zipper.CloseArchive();
    const int lastDisk = drive.Disk;
    EXPECT_THAT(drive.Labels, testing::IsSupersetOf({"PKBACK# 001", "PKBACK# 002"}));

    drive.Insert(1);
    const TScopeExit forgetPrompt([] { DefaultDiskPrompt = nullptr; });
    DefaultDiskPrompt = [&](TextView request, TextView) {
        int disk = lastDisk;
        std::sscanf(ToUtf8(request).c_str(), "Insert disk number %d of the spanned disk set", &disk);
        drive.Insert(disk);
        return true;
    };
    EXPECT_THAT(Restored(u"a:\\x.zip"), HoldsTheSameAs(MixedTree()));
}

TEST_F(RoundTrip, NoImageOfADiskSetReplacesAnArchive) {
    TDiskDrive drive(Drives);
    PutTree("in", MixedTree());
    const TTree older = {{"x.zip", "the only backup"}};
    PutTree("disk1", older);
    AddEverythingToNewArchive(u"a:\\x.zip");
    EXPECT_THAT([&] { Zipper.Save(); }, FailsWith<EWriteError>("x.zip"));
    EXPECT_TRUE(TreeOf("disk1") == older);

    const int offers[] = {2, 1, 3};  // the same disk again, the older backup, a blank one
    std::size_t requests = 0;
    Zipper.SetOnRequestBlankDisk([&](TEventSender&, bool&) {
        drive.Insert(requests < std::size(offers) ? offers[requests++] : drive.Disk + 1);
    });
    drive.Insert(2);
    Zipper.Save();
    EXPECT_TRUE(TreeOf("disk1") == older);
    EXPECT_TRUE(ContentOf("disk2/x.zip").starts_with("PK\7\10"));
}

}  // namespace
}  // namespace zep
