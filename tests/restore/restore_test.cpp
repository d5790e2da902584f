// The real program, on archives that zip makes.
#include <set>

#include "tests/support/programs.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::MatchesRegex;

const TBox kNotRestored = {"Restore", " !!! Daten nicht zurückgeladen !!! "};
const TBox kNoArchive = {"Restore", "Archive does not exist - Filename is blank"};
constexpr const char* kLabel3 = "Archive im Ordner: Wählen sie hier durch Doppelklick das gewünschte Archiv aus";
constexpr const char* kPanel6 = "Inhalt der ausgewählten Zip-Datei";

class Restore : public TSandboxTest {
protected:
    Restore() {
        PutTree("data", Files);
        Shell("cd data && zip -q0 ../a.zip 1.txt 2.txt leer && zip -q ../a.zip Briefe/*");
        fs::create_directories(Drives / "d");
    }

    // A copy of a.zip in which the first `from` reads `to`.
    static void PutAlteredArchive(const fs::path& name, const std::string& from, const std::string& to) {
        std::string bytes = ContentOf("a.zip");
        PutFile(name, bytes.replace(bytes.find(from), from.size(), to));
    }

    static TOutcome RunDirect(const std::string& archive, const std::string& target,
                              const std::vector<std::string>& steps) {
        return RunWithRobot({"Restore", "ExtractFrom", archive, "ExtractTo", target}, steps);
    }

    const TTree Files = {
        {"1.txt", "first item"}, {"2.txt", "second"}, {"Briefe/Grüße.txt", SampleText(12'345)}, {"leer/", ""}};
};

TEST_F(Restore, DirectModeExtractsWithoutAWordIntoTheFolderAsGiven) {
    const TOutcome outcome = RunDirect("a.zip", "c:\\neu\\a -> b", {});
    EXPECT_THAT(outcome.Boxes, IsEmpty());
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_EQ(TreeOf(DriveC / "neu/a -> b"), Files);

    // On a drive, the folder is found without regard to case or to the blanks and dots at the end of its name.
    fs::remove_all(DriveC / "neu/a -> b");
    fs::create_directory(DriveC / "neu/a -> b");
    EXPECT_EQ(RunDirect("a.zip", "C:\\NEU\\A -> B. ", {}).ExitCode, 0);
    EXPECT_EQ(TreeOf(DriveC / "neu/a -> b"), Files);
    EXPECT_EQ(std::distance(fs::directory_iterator(DriveC / "neu"), {}), 1);
}

TEST_F(Restore, DirectModeGoesOnAfterADamagedItemAndKeepsItsOldFile) {
    PutAlteredArchive("bad.zip", "first item", "worst item");
    PutTree("out", {{"1.txt", "old"}, {"2.txt", "old"}});
    const TOutcome outcome = RunDirect("bad.zip", "out", {"box", "read sb", "read Panel6", "close"});
    EXPECT_THAT(outcome.Boxes, ElementsAre(kNotRestored));
    EXPECT_THAT(outcome.Readings, ElementsAre("Entpacken fehlgeschlagen: Failed CRC Check", "-> out"));
    EXPECT_EQ(outcome.ExitCode, 1);
    TTree expected = Files;
    expected["1.txt"] = "old";
    EXPECT_EQ(TreeOf("out"), expected);
}

TEST_F(Restore, DirectModeSaysWhyItCannotBegin) {
    PutFile("text.zip", "no archive");
    const struct {
        std::string Archive, Target;
        std::vector<TBox> Boxes;
    } cases[] = {
        {"missing.zip", "out", {kNoArchive}},
        {"text.zip", "out", {{"Restore", "Unhandled Archive Type"}, kNotRestored}},
        {"a.zip", "q:\\out", {{"FEHLER", "Verzeichnis zum extrahieren nicht gefunden: q:\\out"}, kNotRestored}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> steps(c.Boxes.size(), "box");
        steps.emplace_back("close");
        const TOutcome outcome = RunDirect(c.Archive, c.Target, steps);
        EXPECT_EQ(outcome.Boxes, c.Boxes);
        EXPECT_EQ(outcome.ExitCode, 1) << c.Archive;
    }
}

TEST_F(Restore, ATarWithHardLinksIsListedAndRestoredWhole) {
    Shell("cd data && ln 1.txt Briefe/1-link.txt && tar -cf ../a.tar 1.txt 2.txt leer Briefe/*");
    const TOutcome browsed = RunWithRobot({"Restore", "OP", "a.tar"},
                                          {"read zipview rows", "set cbdr currentText d:", "click Button1", "box"});
    // The link shows the size that it will have, and that the archive holds none of it.
    const std::string items = R"(1\.txt\|[0-9.]+ [0-9:]+\|10\|0 %\|
2\.txt.*
leer\\\|.*
1-link\.txt\|[0-9.]+ [0-9:]+\|10\|100 %\|Briefe\\
Grüße\.txt\|.*\|12\.345\|0 %\|Briefe\\)";
    EXPECT_THAT(browsed.Readings, ElementsAre(MatchesRegex(items)));
    EXPECT_THAT(browsed.Boxes, ElementsAre(testing::Field(&TBox::Caption, "FERTIG")));
    EXPECT_EQ(browsed.ExitCode, 0);

    TTree expected = Files;
    expected["Briefe/1-link.txt"] = Files.at("1.txt");
    EXPECT_EQ(TreeOf(Drives / "d"), expected);
    const TOutcome direct = RunDirect("a.tar", "out", {});
    EXPECT_THAT(direct.Boxes, IsEmpty());
    EXPECT_EQ(direct.ExitCode, 0);
    EXPECT_EQ(TreeOf("out"), expected);
}

TEST_F(Restore, DirectModeNamesAHardLinkThatCannotBeFollowedAndRestoresTheRest) {
    Shell("cd data && ln 1.txt 3.txt && tar -cf ../a.tar 1.txt 3.txt 2.txt && tar -f ../a.tar --delete 1.txt");
    const TOutcome outcome = RunDirect("a.tar", "out", {"box", "read sb", "close"});
    EXPECT_THAT(outcome.Boxes, ElementsAre(kNotRestored));
    EXPECT_THAT(outcome.Readings, ElementsAre("Entpacken fehlgeschlagen: Harter Link \"3.txt\": Vor dem Link steht "
                                              "kein Eintrag dieses Namens: \"1.txt\""));
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_EQ(TreeOf("out"), (TTree{{"2.txt", "second"}}));
}

TEST_F(Restore, TheFilesAfterASparseFileComeBackInEitherMode) {
    // Solaris stores a sparse file whole, its holes as zeros, and names the data regions in a pax record; GNU tar
    // stores the data regions alone.
    const std::string solaris = R"(python3 -c 'import sys, tarfile
with tarfile.open("../a.tar", "w", format=tarfile.PAX_FORMAT) as t:
    info = t.gettarinfo("disk.img")
    info.pax_headers = {"SUN.holesdata": sys.argv[1]}
    t.addfile(info, open("disk.img", "rb"))
    t.add("brief1.txt"); t.add("brief2.txt")')";
    const std::string files = " -cf ../a.tar disk.img brief1.txt brief2.txt";
    const std::string items = R"(disk\.img\|.*
brief1\.txt\|.*
brief2\.txt\|.*)";
    for (const auto& [page, hole] : {std::pair{4096, 1 << 20}, {4096, 4096}, {512, 512}}) {
        Shell(
            Format("rm -rf sparse && mkdir sparse && cd sparse && yes d | head -c %d >disk.img && "
                   "truncate -s %d disk.img && yes e | head -c %d >>disk.img && cp ../data/1.txt brief1.txt && "
                   "cp ../data/2.txt brief2.txt",
                   page, page + hole, page));
        const TTree expected = TreeOf("sparse");
        const std::string producers[] = {
            solaris + Format(" ' 0 %d %d %d'", page, page + hole, 2 * page + hole),
            "tar --format=gnu -S" + files,
            "tar --format=posix -S --sparse-version=0.0" + files,
            "tar --format=posix -S --sparse-version=0.1" + files,
            "tar --format=posix -S --sparse-version=1.0" + files,
        };
        for (const std::string& producer : producers) {
            SCOPED_TRACE(Format("%s, with pages of %d and a hole of %d", producer.c_str(), page, hole));
            fs::remove_all(Drives / "d");
            fs::create_directories(Drives / "d");
            Shell("rm -rf out && cd sparse && " + producer);
            const TOutcome direct = RunDirect("a.tar", "out", {});
            EXPECT_THAT(direct.Boxes, IsEmpty());
            EXPECT_EQ(direct.ExitCode, 0);
            EXPECT_TRUE(TreeOf("out") == expected);

            const TOutcome browsed = RunWithRobot(
                {"Restore", "OP", "a.tar"}, {"read zipview rows", "set cbdr currentText d:", "click Button1", "box"});
            EXPECT_THAT(browsed.Readings, ElementsAre(MatchesRegex(items)));
            EXPECT_THAT(browsed.Boxes, ElementsAre(testing::Field(&TBox::Caption, "FERTIG")));
            EXPECT_TRUE(TreeOf(Drives / "d") == expected);
        }
    }
}

TEST_F(Restore, AnEmptyTarIsAnEmptyArchiveWithOrWithoutAVolumeLabel) {
    for (const std::string producer :
         {"bsdtar -cf leer.tar -T /dev/null", "tar -V 'Sicherung 2026-12-30' -cf leer.tar -T /dev/null",
          "tar --format=posix -V Sicherung -cf leer.tar -T /dev/null"}) {
        SCOPED_TRACE(producer);
        Shell("rm -rf out && mkdir out && " + producer);
        const TOutcome direct = RunDirect("leer.tar", "out", {});
        EXPECT_THAT(direct.Boxes, IsEmpty());
        EXPECT_EQ(direct.ExitCode, 0);

        const TOutcome browsed = RunWithRobot({"Restore", "OP", "leer.tar"},
                                              {"read zipview rows", "set cbdr currentText d:", "click Button1", "box"});
        EXPECT_THAT(browsed.Readings, ElementsAre(""));
        EXPECT_THAT(browsed.Boxes, ElementsAre(testing::Field(&TBox::Caption, "FERTIG")));
        EXPECT_EQ(browsed.ExitCode, 0);
        EXPECT_THAT(TreeOf("out"), IsEmpty());
        EXPECT_THAT(TreeOf(Drives / "d"), IsEmpty());
    }
}

TEST_F(Restore, BrowsingLeadsFromAFolderToADrive) {
    PutTree(DriveC / "backup", {{"alt/A.ZIP", ContentOf("a.zip")}, {"alt/notes.txt", ""}});
    const TOutcome outcome =
        RunWithRobot({"Restore", "XDINI", "", "", "c:\\backup"},
                     {"read . windowTitle", "open dl alt", "open dl A.ZIP", "await z text c:\\backup", "read dl rows",
                      "read zipview rows", "set cbdr currentText d:", "click Button1"});
    const std::string items = R"(1\.txt\|[0-9.]+ [0-9:]+\|10\|0 %\|
2\.txt.*
leer\\\|.*
Grüße\.txt\|.*\|12\.345\|6[0-9] %\|Briefe\\)";
    EXPECT_THAT(outcome.Readings,
                ElementsAre("Restore Version:1.1.0.0 © ZEP", " Ebene höher\nA.ZIP", MatchesRegex(items)));
    EXPECT_THAT(outcome.Boxes, ElementsAre(TBox{"FERTIG", "Dateien  Extrahiert: c:\\backup\\alt\\A.ZIP"}));
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_EQ(TreeOf(Drives / "d"), Files);
}

TEST_F(Restore, BrowsingStopsAtTheFirstFailureAndLetsTheUserTryAnother) {
    PutAlteredArchive("bad.zip", "first item", "worst item");
    const std::vector<std::string> failing = {"set cbdr currentText d:", "click Button1", "box"};

    std::vector<std::string> steps = failing;
    steps.emplace_back("close");
    const TOutcome outcome = RunWithRobot({"Restore", "OP", "bad.zip"}, steps);
    EXPECT_THAT(outcome.Boxes, ElementsAre(TBox{"Restore", "Entpacken fehlgeschlagen: Failed CRC Check"}));
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_FALSE(fs::exists(Drives / "d/2.txt"));

    steps = failing;
    steps.insert(steps.end(), {"key Return", "box"});  // tries again, and must not press "abbrechen"
    steps.insert(steps.end(), {"click Button2", "choose " + (Work / "a.zip").native(), "click Button1"});
    EXPECT_EQ(RunWithRobot({"Restore", "OP", "bad.zip"}, steps).ExitCode, 0);
    EXPECT_EQ(TreeOf(Drives / "d"), Files);
}

TEST_F(Restore, AnArchiveThatDidNotLoadLeavesNothingToExtract) {
    PutFile("empty.zip", "");
    std::string half = ContentOf("a.zip");
    PutFile("half.zip", half.replace(half.rfind("PK\1\2"), 4, "????"));
    for (const std::string name : {"empty.zip", "half.zip"}) {
        const TOutcome outcome =
            RunWithRobot({"Restore", "OP", "a.zip"}, {"open dl " + name, "box", "read zipview rows",
                                                      "set cbdr currentText d:", "click Button1", "box", "close"});
        EXPECT_THAT(outcome.Readings, ElementsAre(""));
        EXPECT_THAT(outcome.Boxes, ElementsAre(testing::_, kNoArchive));
        EXPECT_THAT(TreeOf(Drives / "d"), IsEmpty());
    }
}

TEST_F(Restore, EachModeShowsItsOwnControls) {
    PutAlteredArchive("bad.zip", "first item", "worst item");  // keeps direct mode's window open
    const std::vector<std::string> controls = {"Panel1",  "Panel2",        "dl", "Label3",
                                               "Label4",  "cbdr",          "z",  "Panel6",
                                               "zipview", "NavpanelRight", "sb", "ProgressBar1"};
    const std::set<std::string> narrowed = {"Panel2", "dl", "Label3", "Label4", "zipview", "NavpanelRight"};
    const struct {
        std::vector<std::string> Command;
        std::set<std::string> Hidden;
        std::string Label3, Archive, Panel6, Width;
    } cases[] = {
        {{"Restore"}, {}, kLabel3, "c:\\", kPanel6, "870"},
        {{"Restore", "OP", "bad.zip"}, {}, kLabel3, "bad.zip", kPanel6, "870"},
        {{"Restore", "ExtractFrom", "bad.zip"}, {"dl"}, "", "bad.zip", kPanel6, "870"},
        {{"Restore", "OP", "bad.zip", "ExtractTo", "out"}, narrowed, kLabel3, "bad.zip", "-> out", "515"},
        {{"Restore", "", "", "ExtractTo", "out"}, narrowed, kLabel3, "c:\\", "-> out", "515"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Command));
        std::vector<std::string> steps = {c.Hidden == narrowed ? "box" : "await . windowTitle Restore"};
        for (const auto& control : controls) steps.push_back("read " + control + " visible");
        steps.insert(steps.end(), {"read Label3", "read z", "read Panel6", "read . width", "close"});

        std::vector<std::string> expected;
        for (const auto& control : controls) expected.emplace_back(c.Hidden.contains(control) ? "false" : "true");
        expected.insert(expected.end(), {c.Label3, c.Archive, c.Panel6, c.Width});
        EXPECT_THAT(RunWithRobot(c.Command, steps).Readings, ElementsAreArray(expected));
    }
}

TEST_F(Restore, KeysAreComparedWithCase) {
    const TOutcome outcome =
        RunWithRobot({"Restore", "op", "a.zip", "extractto", "out"}, {"read z", "read cbdr currentText", "close"});
    EXPECT_THAT(outcome.Readings, ElementsAre("c:\\", "c:"));
    EXPECT_EQ(outcome.ExitCode, 0);
}

TEST_F(Restore, CancellingOrClosingKeepsTheOldFile) {
    Shell("truncate -s 1G big && zip -q1 big.zip big data/1.txt");
    PutFile(Drives / "d/big", "old");
    const TOutcome cancelled =
        RunWithRobot({"Restore", "OP", "big.zip"},
                     {"set cbdr currentText d:", "click Button1", "await sb text entpacke d:", "read Button2 enabled",
                      "click Button3", "box", "close"});
    EXPECT_THAT(cancelled.Readings, ElementsAre("false"));
    const TOutcome closed = RunDirect("big.zip", "d:\\", {"await sb text entpacke d:", "close"});

    for (const TOutcome& outcome : {cancelled, closed}) {
        EXPECT_THAT(outcome.Boxes, ElementsAre(TBox{"Restore", "Entpacken fehlgeschlagen: Process aborted by user"}));
        EXPECT_EQ(outcome.ExitCode, 1);
    }
    EXPECT_EQ(TreeOf(Drives / "d"), (TTree{{"big", "old"}}));
}

}  // namespace
}  // namespace zep
