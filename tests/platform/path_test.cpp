#include "platform/path.h"

#include "platform/drives.h"
#include "platform/errors.h"
#include "platform/file_status.h"
#include "platform/files.h"
#include "platform/name_lookup.h"
#include "platform/native_path.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

namespace fs = std::filesystem;

using Paths = TSandboxTest;

TEST(PathSpelling, AColonIsADriveOnlyBehindTheFirstLetter) {
    const struct {
        Text Path, Parent, Name, Extension;
    } cases[] = {
        {u"c:\\a.b/c.txt", u"c:\\a.b", u"c.txt", u".txt"},
        {u"c:\\a", u"c:\\", u"a", u""},
        {u"c:a", u"c:", u"a", u""},
        {u"/12:30.x", u"/", u"12:30.x", u".x"},
        {u"a.b\\c\\", u"a.b", u"", u""},
        {u"ab:c", u"", u"ab:c", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.Path));
        EXPECT_EQ(ParentFolder(c.Path), c.Parent);
        EXPECT_EQ(NamePart(c.Path), c.Name);
        EXPECT_EQ(ExtensionOf(c.Path), c.Extension);
    }
}

TEST_F(Paths, MapOntoTheSystem) {
    PutTree(DriveC, {{"Daten/Ärzte.MDB", ""}, {"zwei/a", ""}, {"zwei/A", ""}});
    const std::pair<Text, std::string> cases[] = {
        {u"C:\\DATEN/ärzte.mdb", DriveC / "Daten/Ärzte.MDB"},
        {u"c:\\daten\\Neu\\X", DriveC / "Daten/Neu/X"},
        {u"c:\\zwei\\a", DriveC / "zwei/a"},
        {u"c:\\zwei\\A", DriveC / "zwei/A"},
        {u"c:\\..\\..\\x", DriveC / "x"},
        {u"c:", DriveC},
        {u"Z:\\usr\\LIB", "/usr/LIB"},
        {u"a\\b/c", "a/b/c"},
        {u"q:\\x", ""},
        {Text(u"a\0b", 3), ""},
    };
    for (const auto& [path, native] : cases) EXPECT_EQ(NativePath(path), native) << ToUtf8(path);
}

TEST_F(Paths, FullFormNamesTheSameFile) {
    PutFile("deep/er/file", "");
    fs::create_directory_symlink("deep/er", "link");
    EXPECT_EQ(FullPath(u"C:/a/./b/../c/"), u"C:\\a\\c\\");
    EXPECT_EQ(FullPath(u"/usr//lib"), u"z:\\usr\\lib");
    EXPECT_EQ(NativePath(FullPath(u"link/../er/file")), fs::canonical(Work) / "deep/er/file");
}

TEST_F(Paths, HomeIsMadeOnFirstUseButNoOtherDrive) {
    const TEnvironmentScope home("ZEP_HOME", Work / "new");
    EXPECT_TRUE(FolderExists(u"c:\\WINDOWS\\System32"));
    EXPECT_THROW(MakeFolders(u"d:\\a\\b"), EInOutError);
    EXPECT_EQ(DriveLetters(), u"cz");
    fs::create_directory_symlink(Temp, "new/drives/d");
    MakeFolders(u"d:\\a\\b\\");
    EXPECT_EQ(DriveLetters(), u"cdz");
    EXPECT_TRUE(fs::is_directory(Temp / "a/b"));
}

// As on the hosts' system, where a host's list may well say "a.mdb " or "a.mdb.". A name is still made, and found
// first, just as it is spelled.
TEST_F(Paths, ANameOnADriveIsFoundWithoutTheBlanksAndDotsAtItsEnd) {
    PutTree(DriveC, {{"Daten/A.mdb", ""}, {"x/...", ""}, {"x/b ", ""}, {"x/b", ""}, {"x/c.", ""}});
    const std::pair<Text, std::string> cases[] = {
        {u"c:\\daten\\a.mdb ", DriveC / "Daten/A.mdb"},
        {u"c:\\daten\\a.mdb. .", DriveC / "Daten/A.mdb"},
        {u"c:\\Daten. \\neu \\b..", DriveC / "Daten/neu /b.."},
        {u"c:\\daten \\a.mdb \\..", DriveC / "Daten"},
        {u"c:\\x\\b ", DriveC / "x/b "},
        {u"c:\\x\\B ", DriveC / "x/b"},
        {u"c:\\x\\C", DriveC / "x/c."},
        {u"c:\\x\\...", DriveC / "x/..."},
        {u"c:\\x\\.. ", DriveC / "x/.. "},
        {u"z:\\tmp\\a. ", "/tmp/a. "},
        {u"daten/a. ", "daten/a. "},
    };
    for (const auto& [path, native] : cases) EXPECT_EQ(NativePath(path), native) << ToUtf8(path);

    // What is made under such a name is what any form of it finds later, also as a folder on the way.
    const TNameCacheScope cache;
    MakeFolders(u"c:\\neu. ");
    WriteWholeFile(u"c:\\NEU\\brief.txt ", "1");
    WriteWholeFile(u"c:\\neu.\\Brief.txt.", "2");
    EXPECT_EQ(ReadWholeFile(u"c:\\neu \\BRIEF.TXT"), "2");
    EXPECT_EQ(TreeOf(DriveC / "neu. "), (TTree{{"brief.txt ", "2"}}));
}

TEST_F(Paths, RelativeOnesFollowTheCurrentFolderScope) {
    PutFile(DriveC / "Daten/a.txt", "");
    {
        const TCurrentFolderScope scope(u"c:\\daten");
        EXPECT_TRUE(FileExists(u"A.TXT"));
        EXPECT_EQ(FullPath(u"a.txt"), u"c:\\daten\\a.txt");
        EXPECT_THROW(TCurrentFolderScope(u"fehlt"), EInOutError);
    }
    EXPECT_FALSE(FileExists(u"a.txt"));
}

TEST_F(Paths, NameCacheKnowsWhatWasCreatedAndWhatWasOnlyAskedFor) {
    const TNameCacheScope cache;
    EXPECT_FALSE(FileExists(u"c:\\x\\ASKED"));
    MakeFolders(u"c:\\x");
    EXPECT_FALSE(FileExists(u"c:\\x\\ASKED"));
    WriteWholeFile(u"c:\\x\\asked", "1");
    WriteWholeFile(u"c:\\X\\Made", "2");
    WriteWholeFile(u"c:\\x\\MADE", "3");
    EXPECT_EQ(TreeOf(DriveC / "x"), (TTree{{"Made", "3"}, {"asked", "1"}}));
}

TEST_F(Paths, ADriveOutOfReachIsNotTakenForAMissingOne) {
    fs::create_symlink(std::string(300, 'x'), Drives / "d");  // an obstacle that stops root too
    EXPECT_THAT([] { FileExists(u"d:\\a\\b"); }, FailsWith<EInOutError>("too long"));
    EXPECT_EQ(DriveLetters(), u"cz");
}

TEST_F(Paths, ADeletedCurrentFolderIsNotTakenForTheRoot) {
    fs::remove(Work);
    EXPECT_THROW(FullPath(u"a"), EInOutError);
}

}  // namespace
}  // namespace zep
