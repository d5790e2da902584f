// The component: which archives it opens, and its events.
#include "engine/base/engine_errors.h"
#include "tests/save/compress/zipper_fixture.h"
#include "tests/support/faults.h"

namespace zep {
namespace {

using testing::ElementsAre;

using ZipperComponent = TZipperTest;

TEST_F(ZipperComponent, NeedsAnArchiveOfATypeThatItCanStart) {
    for (const TextView name : {u"new.exe", u"new.cab", u"new.txt"}) {
        EXPECT_THROW(Zipper.OpenArchive(name), EUnhandledType);
        EXPECT_THROW(Zipper.NewArchive(name), EUnhandledType);
    }
    Zipper.NewArchive(u"");
    EXPECT_THROW(Zipper.AddFiles(u"*", kAnyAttributes), ENoArchive);
    EXPECT_THROW(Zipper.SetZipfileComment(""), ENoArchive);
    Zipper.Save();

    Zipper.ForceType = true;
    Zipper.SetArchiveType(TArchiveType::atZip);
    Zipper.NewArchive(u"new.txt");
    EXPECT_NE(Zipper.ZipArchive(), nullptr);
}

TEST_F(ZipperComponent, AlsoStartsAndExtendsTarArchives) {
    const TTree tree = {{"a", "1"}, {"b", "2"}};
    PutTree("in", tree);
    for (const TextView file : {u"a", u"b"}) {
        Zipper.OpenArchive(u"x.tar");
        Zipper.AddFiles(file, kAnyAttributes);
        Zipper.CloseArchive();
    }
    EXPECT_EQ(UnpackedBy("bsdtar -xf ../x.tar"), tree);
}

TEST_F(ZipperComponent, AnArchiveThatFailsToCloseStaysOpen) {
    PutFile("in/a", "1");
    AddEverythingToNewArchive();
    {
        const TFaultScope fault(TFileOperation::Flush);
        EXPECT_ANY_THROW(Zipper.CloseArchive());
    }
    Zipper.CloseArchive();
    EXPECT_EQ(Restored(), (TTree{{"a", "1"}}));
}

TEST_F(ZipperComponent, TellsOfASaveInOrder) {
    struct TMeter : IProgressMeter {
        void DoProgress(std::uint8_t progress) override { Events.push_back("meter " + std::to_string(progress)); }
        void Reset() override { Events.emplace_back("reset"); }
        std::vector<std::string> Events;
    } meter;
    std::vector<std::string>& events = meter.Events;
    const auto note = [&](const char* event) {
        return [&, event](TEventSender& sender, auto&&...) { events.emplace_back(&sender == &Zipper ? event : "?"); };
    };
    Zipper.SetArchiveSaveProgressMeter(&meter);
    Zipper.OnChange = note("change");
    Zipper.OnConfirmSave = note("confirm");
    Zipper.OnArchiveSaveProgress = note("save");
    Zipper.OnArchiveProgress = note("archive");
    Zipper.OnSave = note("saved");
    Pack({{"a", "1"}, {"b", "2"}});
    EXPECT_THAT(events, ElementsAre("reset", "change", "change", "confirm", "meter 45", "save", "archive", "meter 90",
                                    "save", "archive", "meter 100", "save", "archive", "saved", "change"));
}

TEST_F(ZipperComponent, SettingsReachTheArchiveThatIsOpen) {
    const std::string text = SampleText(1'000);
    PutFile("in/sub/a", text);
    Zipper.NewArchive(u"x.zip");
    Zipper.SetAutoSave(true);
    Zipper.SetStoreOptions({TStoreOption::soStripPath});
    Zipper.SetCompressionMethodToUse(TZipSupportedMethod::smStored);
    Zipper.AddFiles(u"sub\\a", kAnyAttributes);
    EXPECT_EQ(Restored(), (TTree{{"a", text}}));
    EXPECT_EQ(Zipper.GetItem(0).CompressedSize(), text.size());
}

}  // namespace
}  // namespace zep
