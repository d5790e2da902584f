// The real program, judged by unzip and by what Restore brings back.
#include <sys/resource.h>

#include <csignal>

#include "platform/scope_exit.h"
#include "tests/support/programs.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::MatchesRegex;

const TBox kDone = {"Daten gesichert", "Fertig!"};
const TBox kNotDone = {"FEHLER", "Datensicherung nicht durchgeführt"};

class Save : public TSandboxTest {
protected:
    void PutHostList(const std::string& paths) const {
        PutTree(Host, {{"dorvalis2000.inf", "[DS]\r\nPATHS=" + paths + "\r\n"}, {"backup/", ""}});
    }

    static TTree Restored(const fs::path& archive) {
        Shell("unzip -tq '" + archive.native() + "'");
        EXPECT_EQ(RunWithRobot({"Restore", "OP", archive, "ExtractTo", "out"}).ExitCode, 0);
        return TreeOf("out");
    }

    // Saves to the existing old.zip, which must survive.
    void ExpectFailure(const std::string& line, const std::string& reason) const {
        PutFile(Work / "target/old.zip", "the last good backup");
        const TOutcome outcome = RunWithRobot({"Save", "OP", line, "target/old.zip"}, {"click Button1"});
        const auto message = AllOf(HasSubstr("Fehler beim Speichern der Datei: target/old.zip "), HasSubstr(reason));
        EXPECT_THAT(outcome.Boxes, ElementsAre(Field(&TBox::Message, message), kNotDone));
        EXPECT_EQ(outcome.ExitCode, 1);
        EXPECT_EQ(TreeOf("target"), (TTree{{"old.zip", "the last good backup"}}));
    }

    const fs::path Host = DriveC / "dorvalis2000";
};

TEST_F(Save, ReturnPacksTheHostsListAndRestoreBringsItBack) {
    const TTree saved = {
        {"dorvalis2000/molvint.mdb", SampleText(300'000)},
        {"dorvalis2000/briefe/Grüße €.txt", "text"},
        {"dorvalis2000/briefe/.leer", ""},
        {"dorvalis2000/bilder/2026/日本.jpg", RandomData(70'000)},
        {"dorvalis2000/bilder/12:30;a*?/b;*.*", "odd"},
        {"dorvalis2000/bilder/leer/", ""},
    };
    PutTree(DriveC, saved);
    PutFile(Host / "briefe/tiefer/x.txt", "the first mask does not descend");
    PutHostList(R"(c:\dorvalis2000\molvint.mdb|c:\fehlt.mdb|c:\dorvalis2000\briefe\*.*|c:\dorvalis2000\bilder\*.*)");
    Shell("cd " + Host.native() + " && touch -d '2019-07-01 12:34:56' molvint.mdb && chmod a-w molvint.mdb");

    const TOutcome outcome = RunWithRobot({"Save", "XDZ"}, {"read . windowTitle", "read z", "key Return"});
    EXPECT_THAT(outcome.Boxes, ElementsAre(kDone));
    EXPECT_THAT(outcome.Readings, ElementsAre("Save Version:1.1.0.0 © ZEP",
                                              MatchesRegex(R"(c:\\dorvalis2000\\backup\\[0-9_]{10}Um[0-9_]{8}\.zip)")));
    EXPECT_EQ(outcome.ExitCode, 0);

    TTree expected = saved;
    expected["dorvalis2000/briefe/tiefer/"] = "";
    ASSERT_EQ(TreeOf(Host / "backup").size(), 1);
    EXPECT_EQ(Restored(*fs::directory_iterator(Host / "backup")), expected);
    EXPECT_THAT(Shell("stat -c '%A %y' out/dorvalis2000/molvint.mdb"), MatchesRegex("-r-[^w]* 2019-07-01 12:34:56.*"));
}

TEST_F(Save, PacksANamedFileWhateverItsNameHolds) {
    for (const std::string name : {"a;b.mdb", "*.txt", "12:30?", " a "}) {
        fs::remove_all("out");
        PutTree("data", {{name, "wanted"}, {"a.txt", "not wanted"}});
        EXPECT_EQ(RunWithRobot({"Save", "OP", "data/" + name, "x.zip"}, {"click Button1"}).ExitCode, 0) << name;
        EXPECT_EQ(Restored("x.zip"), (TTree{{"data/" + name, "wanted"}}));
    }
}

// A drive path means what it means on the hosts' system, where blanks and dots at the end of a name count for nothing.
TEST_F(Save, ADrivePathFindsItsFileWhateverBlanksAndDotsEndIt) {
    PutTree(DriveC, {{"d/a.mdb", "a"}, {"d/b.mdb", "b"}});
    const TTree both = {{"d/a.mdb", "a"}, {"d/b.mdb", "b"}};
    for (const std::string paths : {R"(c:\d\a.mdb |c:\d\b.mdb)", R"(c:\d\a.mdb.|c:\d\B.MDB. .)"}) {
        fs::remove_all(Host / "backup");
        fs::remove_all("out");
        PutHostList(paths);
        const TOutcome outcome = RunWithRobot({"Save", "XDZ"}, {"click Button1"});
        EXPECT_THAT(outcome.Boxes, ElementsAre(kDone)) << paths;
        ASSERT_EQ(TreeOf(Host / "backup").size(), 1) << paths;
        EXPECT_EQ(Restored(*fs::directory_iterator(Host / "backup")), both) << paths;
    }

    fs::remove_all("out");
    EXPECT_EQ(RunWithRobot({"Save", "OP", R"(c:\d\a.mdb )", "x.zip"}, {"click Button1"}).ExitCode, 0);
    EXPECT_EQ(Restored("x.zip"), (TTree{{"d/a.mdb", "a"}}));
}

TEST_F(Save, ReplacesAnOldArchiveWithoutPackingIt) {
    PutTree(DriveC, {{"data/a.txt", "a"}, {"data/Old.zip", "no longer an archive"}});
    EXPECT_EQ(RunWithRobot({"Save", "OP", "c:\\data\\*.*", "C:/DATA/old.zip"}, {"click Button1"}).ExitCode, 0);
    EXPECT_EQ(Restored(DriveC / "data/Old.zip"), (TTree{{"data/a.txt", "a"}}));
}

// As if the old archive were deleted first: where it is read-only that fails, and a link goes without its file.
TEST_F(Save, AReadOnlyArchiveIsKeptAndALinkGivesWayToTheNewOne) {
    PutTree(DriveC, {{"d/a.mdb", "a"}, {"bk/alt.zip", "the last good backup"}, {"bk/2026_12_01.zip", "december"}});
    fs::permissions(DriveC / "bk/alt.zip", fs::perms::owner_write, fs::perm_options::remove);
    const TOutcome refused = RunWithRobot({"Save", "OP", R"(c:\d\a.mdb)", R"(c:\bk\alt.zip)"}, {"click Button1"});
    const auto message =
        AllOf(HasSubstr(R"(Fehler beim Speichern der Datei: c:\bk\alt.zip )"), HasSubstr("schreibgeschützt"));
    EXPECT_THAT(refused.Boxes, ElementsAre(Field(&TBox::Message, message), kNotDone));
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_EQ(TreeOf(DriveC / "bk"), (TTree{{"alt.zip", "the last good backup"}, {"2026_12_01.zip", "december"}}));
    EXPECT_EQ(fs::status(DriveC / "bk/alt.zip").permissions() & fs::perms::owner_write, fs::perms::none);

    fs::remove(DriveC / "bk/alt.zip");
    fs::create_symlink("2026_12_01.zip", DriveC / "bk/alt.zip");
    const TOutcome replaced = RunWithRobot({"Save", "OP", R"(c:\d\a.mdb)", R"(c:\bk\alt.zip)"}, {"click Button1"});
    EXPECT_THAT(replaced.Boxes, ElementsAre(kDone));
    EXPECT_EQ(ContentOf(DriveC / "bk/2026_12_01.zip"), "december");
    EXPECT_FALSE(fs::is_symlink(DriveC / "bk/alt.zip"));
    EXPECT_EQ(Restored(DriveC / "bk/alt.zip"), (TTree{{"d/a.mdb", "a"}}));
}

TEST_F(Save, TheDialogProposesADatedNameAndAddsTheExtension) {
    PutFile(Host / "molvint.mdb", "data");
    PutHostList("c:\\dorvalis2000\\molvint.mdb");
    const TOutcome outcome =
        RunWithRobot({"Save", "XDZ"}, {"click Button4", "read fileNameEdit", "choose eigener", "click Button1"});
    EXPECT_THAT(outcome.Readings, ElementsAre(MatchesRegex("[0-9_]{10}Um[0-9_]{8}")));
    EXPECT_EQ(Restored(Host / "backup/eigener.zip"), (TTree{{"dorvalis2000/molvint.mdb", "data"}}));
}

TEST_F(Save, AFailedRunLeavesTheOldArchive) {
    PutTree(".", {{"empty/", ""}, {"twins/a", ""}, {"twins/A", ""}, {"latin/\xE4", ""}, {"slash/a\\b", ""}});
    ExpectFailure("missing.mdb", "Keine Dateien zum Sichern gefunden");
    ExpectFailure("empty/*.*", "Keine Dateien zum Sichern gefunden");
    ExpectFailure("twins/*.*", "Extract failed: Cannot insert file - duplicates stored name");
    ExpectFailure("latin/*.*", "Extract failed: ");
    ExpectFailure("slash/*.*", "Extract failed: ");
}

TEST_F(Save, AnArchiveThatOutgrowsItsRoomIsAFailure) {
    PutFile("big", RandomData(3'000'000));
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    const TScopeExit restore([&] { ::setrlimit(RLIMIT_FSIZE, &before); });
    const rlimit small = {1'000'000, before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_IGN);
    ExpectFailure("big", "File too large");
}

TEST_F(Save, AnUnusableTargetFails) {
    PutFile("a", "");
    for (const std::string target : {"", "x.txt", "fehlt/x.zip", "q:\\x.zip"}) {
        const TOutcome outcome = RunWithRobot({"Save", "OP", "a", target}, {"click Button1"});
        EXPECT_THAT(outcome.Boxes, ElementsAre(Field(&TBox::Caption, "FEHLER"), kNotDone)) << target;
        EXPECT_EQ(TreeOf("."), (TTree{{"a", ""}}));
    }
}

}  // namespace
}  // namespace zep
