// The real program, with a file for its disc.
#include <sys/resource.h>

#include <QImage>

#include "tests/burner/joliet_tree.h"
#include "tests/support/sample_data.h"

namespace zep {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class Discora : public TSandboxTest {
protected:
    void PutZeros(const fs::path& file, std::uintmax_t size) {
        PutFile(file, "");
        fs::resize_file(file, size);
    }

    const fs::path Backup = DriveC / "dorvalis2000/backup";
    const TEnvironmentScope Image{"ZEP_DISC_IMAGE", "disc.iso"};
    const TEnvironmentScope Runtime{"XDG_RUNTIME_DIR", Root};  // or Qt would leave a folder in Temp
};

TBox Box(const std::string& message) { return {"Discora", message}; }

TEST_F(Discora, BurnsATreeThatReadsBackByteForByte) {
    const TTree tree = {
        {"Größe & Maße.zip", RandomData(3'000'001)},
        {"Übungen/März/Eine Sicherung mit einem sehr langen Namen vom 24. Dezember.zip", SampleText(70'000)},
        {"Übungen/.versteckt", "x"},
        {"leer/", ""},
        {"ohne Inhalt", ""},
    };
    PutTree(DriveC / "Daten", tree);
    const TOutcome outcome =
        RunWithRobot({"Discora", "c:\\daten"}, {"read lbRecorders rows", "read lbProps rows", "read Edit1",
                                                "click CmdCDInfo", "await sbStatus text CD wird", "read lbProps rows",
                                                "click CmdAusf", "await sbStatus text Brennen abgeschlossen", "close"});
    EXPECT_THAT(outcome.Boxes, IsEmpty());
    EXPECT_THAT(outcome.Readings,
                ElementsAre(testing::StartsWith("ZEP CD-Abbild disc.iso"),
                            "CD Eigenschaften:\nRecordertyp : CDRW\nStatus : Idle", "2",
                            "CDDA-CDROM\nCD ist leer\nCD ist wiederbeschreibbar\nCD ist beschreibbar\n"
                            "Anzahl Sessions :0\nLetzter Track :0\nStartadresse :0"));
    EXPECT_TRUE(JolietTreeOf("disc.iso") == tree);
    EXPECT_TRUE(fs::is_empty(Temp));
}

TEST_F(Discora, DatesFilesAndFoldersOnTheDiscByTheirOwnTimes) {
    PutTree(Backup, {{"a", "1"}, {"Übungen/März/b", "2"}, {"leer/", ""}});
    const TTimes times = {{"", 1'000'000'000},
                          {"a", 1'111'111'111},
                          {"Übungen/", 1'222'222'222},
                          {"Übungen/März/", 1'333'333'333},
                          {"Übungen/März/b", 1'444'444'444},
                          {"leer/", 1'555'555'555}};
    SetTimes(Backup, times);
    RunWithRobot({"Discora"}, {"click CmdAusf", "await sbStatus text Brennen abgeschlossen", "close"});
    EXPECT_EQ(JolietTimesOf("disc.iso"), times);
}

TEST_F(Discora, BurnsAWrittenDiscOnlyAfterErasingIt) {
    PutFile(Backup / "neu", "1");
    PutFile("disc.iso", "alt");
    const TOutcome refused =
        RunWithRobot({"Discora"}, {"read sbStatus", "click CmdAusf", "box", "read sbStatus", "close"});
    EXPECT_THAT(refused.Readings, ElementsAre("CD ist voll, Readonly oder Audioformat", "Brennen fehlgeschlagen"));
    EXPECT_THAT(refused.Boxes, ElementsAre(Box("Auf diese CD kann nichts hinzugefügt werden")));
    EXPECT_EQ(ContentOf("disc.iso"), "alt");

    RunWithRobot({"Discora"}, {"click CmdCDDelete", "box", "await sbStatus text löschen fertig", "click CMDAusw",
                               "click CmdAusf", "await sbStatus text Brennen abgeschlossen", "close"});
    EXPECT_EQ(JolietTreeOf("disc.iso"), (TTree{{"neu", "1"}}));
}

TEST_F(Discora, ReportsAWriteError) {
    const TEnvironmentScope image("ZEP_DISC_IMAGE", "/dev/full");
    for (const int size : {1, 8 << 20}) {  // the image is complete at the first write, or still being made
        PutZeros(Backup / "a", size);
        const TOutcome outcome = RunWithRobot({"Discora"}, {"click CmdAusf", "box", "read sbStatus", "close"});
        EXPECT_THAT(outcome.Boxes, ElementsAre(Box("IMAPI_E_CANNOT_WRITE_TO_MEDIA")));
        EXPECT_THAT(outcome.Readings, ElementsAre("Brennen fehlgeschlagen"));
        EXPECT_TRUE(fs::is_empty(Temp));
    }
}

TEST_F(Discora, NamesAHelpFileThatIsMissing) {
    const TOutcome outcome =
        RunWithRobot({"Discora"}, {"set ToolButton6 visible true", "click ToolButton6", "box", "close"});
    EXPECT_THAT(outcome.Boxes.at(0).Message, testing::HasSubstr("c:\\dorvalis2000\\discora.chm"));
}

TEST_F(Discora, NeedsNoMoreMemoryForMoreData) {
    const auto peakMegabytesAfter = [this](int megabytes) {
        PutZeros(Backup / "a", megabytes << 20);
        fs::remove("disc.iso");
        RunWithRobot({"Discora"}, {"click CmdAusf", "await sbStatus text Brennen abgeschlossen", "close"});
        rusage usage{};
        ::getrusage(RUSAGE_CHILDREN, &usage);
        return usage.ru_maxrss >> 10;
    };
    const long small = peakMegabytesAfter(4);
    EXPECT_LT(peakMegabytesAfter(128), small + 32);
}

TEST_F(Discora, GaugesTheChosenFolder) {
    PutZeros(Backup / "a", (451 << 20) - 1);
    PutZeros("451/sub/a", 451 << 20);
    PutZeros("700/a", 700 << 20);
    const TOutcome outcome =
        RunWithRobot({"Discora"}, {"read Edit1", "read voll accessibleDescription", "click BitBtn1",
                                   "choose " + (Work / "451").native(), "await Edit1 text 451",
                                   "read voll accessibleDescription", "read fuellst value", "click BitBtn1",
                                   "choose " + (Work / "700").native(), "await Edit1 text 700", "read fuellst value",
                                   "click CmdAusf", "box", "doubleclick sb 200 10", "box", "close"});
    EXPECT_THAT(outcome.Readings, ElementsAre("450", "grün", "rot", "451", "600"));
    EXPECT_THAT(outcome.Boxes, ElementsAre(Box("Zu viele Daten für eine CD"), Box("Discora Version:5.1.0.0 © ZEP")));
}

TEST_F(Discora, WearsTheSkinOfTheIniFileOnlyIfItCanBeRead) {
    const auto colourWith = [](const std::string& ini) {
        PutFile("host.inf", ini);
        RunWithRobot({"Discora", "", "host.inf"}, {"shot form.png", "close"});
        return QImage("form.png").pixel(2, 100);
    };
    const QRgb plain = colourWith("");
    EXPECT_NE(plain, qRgb(0, 0, 0));

    PutFile(DriveC / "ProgramData/ZEP/skins.txt",
            "Kopf\n1;Schwarz;;0;$101010;0;0;0;0;0;0;0;0;0;0;0;s\n2;Blau;;0;$800000;0;0;0;0;0;0;0;0;0;0;0;b\n");
    EXPECT_EQ(colourWith(""), qRgb(0x10, 0x10, 0x10));
    EXPECT_EQ(colourWith("[SKIN]\nskin=blau"), qRgb(0, 0, 0x80));
    EXPECT_EQ(colourWith("[SKIN]\nskin=fehlt"), plain);
}

}  // namespace
}  // namespace zep
