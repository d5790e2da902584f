#include "engine/components/unzipper.h"

#include "engine/base/engine_errors.h"
#include "engine/components/archive_type.h"
#include "platform/memory_stream.h"
#include "tests/support/programs.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using testing::ElementsAre;
using enum TArchiveType;

struct TRecordingMeter : IProgressMeter {
    static constexpr int kReset = -1;

    void DoProgress(std::uint8_t progress) override { Steps.push_back(progress); }
    void Reset() override { Steps.push_back(kReset); }

    std::vector<int> Steps;
};

class Unzipper : public TSandboxTest {
protected:
    Unzipper() {
        PutTree(".", Content);
        PutTree(".", {{"out/", ""}});
        Shell("zip a.zip sub/one sub/two");
        Component.SetBaseDirectory(u"out\\");
    }

    const TTree Content = {{"sub/one", SampleText(500)}, {"sub/two", "2"}};
    const TTree Flattened = {{"one", SampleText(500)}, {"two", "2"}};
    TUnZipper Component;
};

TEST_F(Unzipper, TypeGoesByExtensionAndContentMustAgree) {
    Shell(
        "bsdtar -czf a.gz sub && cp a.gz gzip.zip && cp a.gz gzip.dat && cp a.zip zip.dat && cp a.zip zip.exe && "
        "(printf MZstub; cat a.zip) >stub.zip && zip -A stub.zip && mv stub.zip stub.dat && touch empty.JAR");
    const std::pair<TextView, TArchiveType> cases[] = {
        {u"a.zip", atZip},           {u"a.gz", atGzippedTar}, {u"gzip.zip", atUnknown},
        {u"gzip.dat", atGzippedTar}, {u"zip.dat", atZip},     {u"zip.exe", atUnknown},
        {u"stub.dat", atSelfExtZip}, {u"empty.JAR", atZip},   {u"missing.tbz", atBzippedTar},
        {u"sub\\one", atUnknown},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(DetectArchiveType(name), type) << ToUtf8(name);
    EXPECT_EQ(DetectArchiveType(u"gzip.zip", atGzip), atGzippedTar);
}

TEST_F(Unzipper, WithoutAnArchiveQuestionsAreAnsweredAndOrdersRefused) {
    EXPECT_EQ(Component.Count(), 0);
    EXPECT_EQ(Component.FindFile(u"a"), -1);
    EXPECT_EQ(Component.Status(), TArchiveStatus::asInvalid);
    EXPECT_THROW(Component.ExtractFiles(u"*"), ENoArchive);
    EXPECT_THROW(Component.TagItems(u"*"), ENoArchive);
    EXPECT_THROW(Component.GetItem(0), ENoArchive);
}

TEST_F(Unzipper, OnlyAFileWithContentClosesTheOpenArchive) {
    PutTree(".", {{"empty.zip", ""}, {"text.zip", "no archive"}});
    int changes = 0;
    Component.OnChange = [&](TEventSender&) { ++changes; };
    Component.OpenArchive(u"a.zip");
    EXPECT_THROW(Component.OpenArchive(u"missing.zip"), EFileNotFound);
    EXPECT_THROW(Component.OpenArchive(u"empty.zip"), EBadStream);
    EXPECT_EQ(Component.FileName(), u"a.zip");
    EXPECT_EQ(Component.GetZipItem(1).FileName(), u"sub/two");

    EXPECT_THROW(Component.OpenArchive(u"text.zip"), EUnhandledType);
    EXPECT_EQ(Component.Count(), 0);
    Component.CloseArchive();
    Component.CloseArchive();
    EXPECT_EQ(changes, 2);

    Component.ForceType = true;
    Component.SetArchiveType(atTar);
    EXPECT_THROW(Component.OpenArchive(u"a.zip"), ETarInvalid);
    EXPECT_EQ(Component.Status(), TArchiveStatus::asInvalid);
}

TEST_F(Unzipper, SettingsReachTheArchiveBeforeAndAfterOpening) {
    Component.OpenArchive(u"a.zip");
    EXPECT_EQ(Component.BaseDirectory(), u"out");
    Component.ExtractFiles(u"*.*");
    EXPECT_EQ(TreeOf("out"), Flattened);

    Component.SetBaseDirectory(TextOf(Temp));
    Component.SetExtractOptions({TExtractOption::eoCreateDirs, TExtractOption::eoRestorePath});
    Component.SetLogFile(u"log");
    Component.ExtractFiles(u"*.*");
    EXPECT_EQ(TreeOf(Temp), Content);
    EXPECT_NE(ContentOf("log"), "");
}

TEST_F(Unzipper, MetersMoveAndMayGoAwayFirst) {
    TRecordingMeter archiveMeter;
    auto itemMeter = std::make_unique<TRecordingMeter>();
    Component.OpenArchive(u"a.zip");
    Component.SetArchiveProgressMeter(&archiveMeter);
    Component.SetItemProgressMeter(itemMeter.get());
    Component.OnArchiveProgress = [&](TEventSender& sender, std::uint8_t progress, bool&) {
        EXPECT_EQ(&sender, &Component);
        EXPECT_EQ(archiveMeter.Steps.back(), progress);
    };
    Component.ExtractFiles(u"two");
    EXPECT_THAT(archiveMeter.Steps, ElementsAre(50, 100, 100));
    EXPECT_THAT(itemMeter->Steps, ElementsAre(TRecordingMeter::kReset, 100));

    itemMeter.reset();
    EXPECT_EQ(Component.ItemProgressMeter(), nullptr);
    Component.ExtractFiles(u"one");
}

TEST_F(Unzipper, AnAnsweredPasswordServesTheLaterItems) {
    Shell("zip -P secret locked.zip sub/one sub/two");
    int questions = 0;
    Component.OnNeedPassword = [&](TEventSender&, std::string& password) {
        ++questions;
        password = "secret";
    };
    Component.OpenArchive(u"locked.zip");
    Component.ExtractFiles(u"*.*");
    EXPECT_EQ(TreeOf("out"), Flattened);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(Component.Password(), "secret");
}

TEST_F(Unzipper, ATarArchiveKeepsItsOwnOptionsUnlessItComesAsAStream) {
    Shell("bsdtar -czf a.tgz sub/one sub/two");
    Component.OpenArchive(u"a.tgz");
    EXPECT_EQ(Component.GetItem(0).FileName(), u"a.tar");
    Component.SetTarAutoHandle(true);
    EXPECT_EQ(Component.Count(), 2);

    Component.OpenArchive(u"a.tgz");
    Component.ExtractFiles(u"*.*");
    EXPECT_EQ(TreeOf("out"), Content);

    TMemoryStream stream(AsBytes(ContentOf("a.tgz")));
    Component.SetStream(&stream);
    Component.SetBaseDirectory(TextOf(Temp));
    Component.ExtractFiles(u"*.*");
    EXPECT_EQ(TreeOf(Temp), Flattened);
    Component.SetStream(nullptr);
}

}  // namespace
}  // namespace zep
