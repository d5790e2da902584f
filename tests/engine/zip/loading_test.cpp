#include "engine/base/engine_errors.h"
#include "engine/zip/zip_archive.h"
#include "platform/errors.h"
#include "tests/support/programs.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using namespace std::string_literals;
using enum TArchiveType;
using testing::ElementsAre;

// The items' names, each checked against the local header that its place leads to.
std::vector<std::string> LoadedNames(TZipArchive& archive) {
    archive.Load();
    std::vector<std::string> names;
    for (int index = 0; index < archive.Count(); ++index) {
        archive.SeekTo(archive.GetItem(index).DiskNumberStart(), archive.GetItem(index).RelativeOffset());
        TZipLocalFileHeader header;
        header.LoadFromStream(archive.Stream());
        EXPECT_EQ(header.FileName, archive.GetItem(index).RawFileName());
        names.push_back(header.FileName);
    }
    return names;
}

class Loading : public TSandboxTest {
protected:
    Loading() { PutTree(".", {{"a", "first"}, {"b", "second"}}); }

    static std::string Zipped(const std::string& options) {
        std::filesystem::remove("made.zip");
        Shell("zip -q " + options + " made.zip a b");
        return ContentOf("made.zip");
    }

    static std::string WithComment(std::string archive, const std::string& comment) {
        StoreLittleEndian<std::uint16_t>(reinterpret_cast<std::byte*>(&archive[archive.size() - 2]), comment.size());
        return archive + comment;
    }
};

TEST_F(Loading, KnowsTheKindsOfArchiveThatZipMakes) {
    PutFile("a", RandomData(200'000));
    const std::tuple<std::string, TArchiveType, TArchiveType> cases[] = {
        {"zip x.zip a b", atZip, atUnknown},
        {"zip -fz x.zip a b", atZip, atUnknown},
        {"zip -s 64k x.zip a b", atSpannedZip, atUnknown},
        {"zip -fz -s 64k x.zip a b", atSpannedZip, atUnknown},
        {"zip y.zip a b && printf MZstub | cat - y.zip > x.zip && zip -A x.zip", atZip, atSelfExtZip},
    };
    for (const auto& [command, type, selfExtracting] : cases) {
        SCOPED_TRACE(command);
        Shell("rm -f x.z*; " + command);
        TZipArchive archive(u"x.zip", TFileMode::Read);
        archive.Stream().SetPosition(7);
        EXPECT_EQ(IsZipStream(archive.Stream()), type);
        EXPECT_EQ(IsSelfExtractingStream(archive.Stream()), selfExtracting);
        EXPECT_EQ(archive.Stream().Position(), 7);
        EXPECT_THAT(LoadedNames(archive), ElementsAre("a", "b"));
        EXPECT_EQ(archive.GetItem(0).UncompressedSize(), 200'000);
        EXPECT_EQ(archive.Spanned(), type == atSpannedZip);
        EXPECT_EQ(archive.StubSize(), selfExtracting == atUnknown ? TZipArchive::kUnknownStubSize : 6);
    }
}

TEST_F(Loading, NothingInTheCommentHidesTheEndRecord) {
    const std::string emptyArchive = "PK\5\6"s + std::string(18, '\0');
    const std::string comments[] = {
        "PK\5\6 and a length that does not fit",
        emptyArchive,
        emptyArchive + " and more " + emptyArchive + "!",
        Zipped(""),
        std::string(500, 'x'),  // the record straddles two windows
        std::string(0xFFFF - emptyArchive.size(), 'x') + emptyArchive,
    };
    for (const std::string& plain : {Zipped(""), Zipped("-fz")}) {
        for (const std::string& comment : comments) {
            TMemoryStream stream(AsBytes(WithComment(plain, comment)));
            TZipArchive archive(stream, u"");
            EXPECT_THAT(LoadedNames(archive), ElementsAre("a", "b")) << comment.size();
            EXPECT_TRUE(archive.ZipfileComment() == comment);
        }
    }
}

TEST_F(Loading, AnArchiveAmongTheItemsOrPaddingAtTheEndDoesNotMislead) {
    PutFile("b", Zipped(""));
    for (const std::string& content : {Zipped("-0 -fz"), Zipped("-0") + std::string(100'000, '\0')}) {
        TMemoryStream stream(AsBytes(content));
        TZipArchive archive(stream, u"");
        archive.Load();
        EXPECT_EQ(archive.GetItem(1).UncompressedSize(), ContentOf("b").size());
    }
}

TEST_F(Loading, ACountThatLooksLikeTheEscapeNeedsNoZip64) {
    TMemoryStream stream;
    for (int entry = 0; entry < kEscape16; ++entry) TZipDirectoryFileHeader().SaveToStream(stream);
    TZipDirectoryFileFooter footer;
    footer.DirectorySize = stream.Size();
    footer.SaveToStream(stream);
    stream.Seek(-14, TSeekOrigin::End);
    stream.WriteBuffer(AsBytes("\xFF\xFF\xFF\xFF"));

    TZipArchive archive(stream, u"");
    archive.Load();
    EXPECT_EQ(archive.Count(), kEscape16);
}

TEST_F(Loading, ACountThatIsTooSmallHidesNoItem) {
    PutFile("a", RandomData(100'000));
    for (const char* options : {"", "-s 64k"}) {
        std::string content = Zipped(options);
        PutFile("made.zip", content.replace(content.size() - 14, 4, "\1\0\1\0"s));
        TZipArchive archive(u"made.zip", TFileMode::Read);
        EXPECT_THAT(LoadedNames(archive), ElementsAre("a", "b")) << options;
    }
}

TEST_F(Loading, DamageEndsInAClearErrorAndAnArchiveThatCannotBeSaved) {
    const std::string sound = Zipped("-fz");
    const auto loads = [](const std::string& content) {
        TMemoryStream stream(AsBytes(content));
        TZipArchive archive(stream, u"");
        try {
            archive.Load();
            return true;
        } catch (const EZipException&) {
        } catch (const EReadError&) {
        }
        EXPECT_EQ(archive.Status, TArchiveStatus::asInvalid);
        return false;
    };
    for (std::size_t at = 1; at < sound.size(); ++at) {
        EXPECT_FALSE(loads(sound.substr(0, at))) << at;
        const bool inSignature = at >= sound.find("PK\1\2") && sound.substr(at, 2) == "PK";
        for (const char damage : {'\x00', '\x7F', '\xFF'}) {
            EXPECT_FALSE(loads(std::string(sound).replace(at, 1, 1, damage)) && inSignature) << at;
        }
    }
    EXPECT_TRUE(loads(""));
}

TEST_F(Loading, ReportsProgressAndCanBeAborted) {
    Zipped("");
    for (const bool aborts : {false, true}) {
        TZipArchive archive(u"made.zip", TFileMode::Read);
        std::vector<int> seen;
        archive.OnArchiveProgress = [&](TEventSender&, std::uint8_t progress, bool& abort) {
            seen.push_back(progress);
            abort = aborts;
        };
        if (aborts) {
            EXPECT_THROW(archive.Load(), EUserAbort);
            EXPECT_EQ(archive.Status, TArchiveStatus::asInvalid);
        } else {
            archive.Load();
            EXPECT_THAT(seen, ElementsAre(50, 100, 100));
            archive.TagItems(u"*");
            EXPECT_THROW(archive.TestTaggedItems(), EZipNoExtraction);
        }
    }
}

TEST_F(Loading, ASetNeedsItsFiles) {
    PutFile("a", RandomData(100'000));
    TMemoryStream lastImage(AsBytes(Zipped("-s 64k")));
    EXPECT_THROW(TZipArchive(lastImage, u"made.zip").Load(), EZipBadSpanStream);

    std::filesystem::rename("made.z01", "moved");
    TZipArchive archive(u"made.zip", TFileMode::Read);
    EXPECT_THAT([&] { LoadedNames(archive); }, FailsWith<EFOpenError>("made.z01"));

    TZipArchive guided(u"made.zip", TFileMode::Read);
    guided.OnRequestImage = [](TEventSender&, int, Text& name, bool&) { name = u"moved"; };
    EXPECT_THAT(LoadedNames(guided), ElementsAre("a", "b"));
}

}  // namespace
}  // namespace zep
