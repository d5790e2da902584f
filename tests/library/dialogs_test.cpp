#include <QImage>

#include "library/file_filter.h"
#include "tests/library/host.h"

namespace zep {
namespace {

using testing::ElementsAre;

constexpr const char* kFilter = "Texte (*.txt)|*.txt;*.asc|Daten|*.dat|Alle|*.*";

class Dialogs : public THostTest {
protected:
    // The line that the host prints for a file in the current folder.
    std::string Line(int result, const std::string& file) const {
        return Format("%d|%s\n", result, (Work / file).c_str());
    }
};

TEST(FileFilter, TheChosenPairGivesTheDefaultExtension) {
    const struct {
        TextView Name, Filter;
        int Index;
        TextView Expected;
    } cases[] = {
        {u"brief", u"T|*.txt|D|*.dat", 2, u"brief.dat"},
        {u"brief.txt", u"T|*.txt|D|*.dat", 2, u"brief.txt"},
        {u"bild.jpeg", u"T|*.txt|D|*.dat", 1, u"bild.jpeg.txt"},
        {u".a", u"T|*.txt", 1, u".a"},
        {u"a", u"H|*.html", 1, u"a.htm"},
        {u"a", u"B|*.db|C|*.c;*.h", 1, u"a.db"},
        {u"a", u"B|*.db|C|*.c;*.h", 2, u"a.c"},
        {u"a", u"Alle|*.*|T|*.txt", 1, u"a"},
        {u"a", u"K|kunde*|T|*.txt", 1, u"a.txt"},
        {u"a", u"K|kunde*|T|*.txt", 2, u"a"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithDefaultExtension(c.Name, c.Filter, c.Index), c.Expected) << &c - cases;
}

TEST_F(Dialogs, OpenStartsAtTheGivenFileAndFiltersWithoutRegardToCase) {
    PutTree(DriveC, {{"Briefe/GRÜN.TXT", ""}, {"Alt/ohne", ""}});
    TOutcome outcome = RunHost({"open", "c:\\briefe\\b.asc", kFilter},
                               {"read fileNameEdit", "read fileTypeCombo currentText", "open treeView GRÜN.TXT"});
    EXPECT_THAT(outcome.Readings, ElementsAre("b.asc", "Texte (*.txt)"));
    EXPECT_EQ(outcome.Output, Line(1, DriveC / "Briefe/GRÜN.TXT"));

    outcome = RunHost({"open", "c:\\briefe", "Grüne|grün.*"}, {"open treeView GRÜN.TXT"});
    EXPECT_EQ(outcome.Output, Line(1, DriveC / "Briefe/GRÜN.TXT"));

    outcome = RunHost({"open", "c:\\alt", "Alle|*.*"}, {"open treeView ohne"});
    EXPECT_EQ(outcome.Output, Line(1, DriveC / "Alt/ohne"));
}

TEST_F(Dialogs, OpenTakesANewNameAndKeepsTheBufferWhenCancelled) {
    EXPECT_EQ(RunHost({"open", "", kFilter}, {"type neu", "key Return"}).Output, Line(1, "neu"));
    EXPECT_EQ(RunHost({"open", "q:\\alt", kFilter}, {"key Escape"}).Output, "0|q:\\alt\n");
}

TEST_F(Dialogs, ThePreviewFollowsTheSelection) {
    QImage picture(640, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save("a.png");
    picture.copy(0, 0, 12, 7).save("b.bmp");
    const TOutcome outcome = RunHost({"picture", "b.bmp", "Bilder|*.png"},
                                     {"read PictureSize", "await treeView rows a.png", "click treeView 40 35",
                                      "await PictureSize text 640 × 30", "key Return"});
    EXPECT_THAT(outcome.Readings, ElementsAre("12 × 7"));
    EXPECT_EQ(outcome.Output, Line(1, "a.png"));
}

TEST_F(Dialogs, SaveGivesTheFiltersNumberAndNeverAsks) {
    PutFile("brief.txt", "");
    const std::vector<std::string> save = {"save", kFilter};
    EXPECT_EQ(RunHost(save, {"click fileTypeCombo", "key Down", "key Return", "choose brief"}).Output,
              Line(2, "brief.dat"));
    EXPECT_EQ(RunHost(save, {"key Escape"}).Output, "-1|\n");

    const TOutcome outcome = RunHost(save, {"choose brief.txt"});
    EXPECT_EQ(outcome.Output, Line(1, "brief.txt"));
    EXPECT_THAT(outcome.Boxes, testing::IsEmpty());
}

TEST_F(Dialogs, TheFolderDialogStartsAtTheGivenFolderAndOffersTheDrives) {
    PutTree(Drives, {{"c/Daten/", ""}, {"d/", ""}});
    const TOutcome outcome = RunHost({"folder", "c:\\daten", "", "", "0"}, {"read sidebar rows", "key Return"});
    EXPECT_THAT(outcome.Readings, ElementsAre(testing::StartsWith("c\nd\n")));
    EXPECT_EQ(outcome.Output, Line(0, DriveC / "Daten"));
    EXPECT_THAT(ContentOf(Root / "settings/QtProject.conf"), testing::Not(testing::HasSubstr("drives/d")));

    EXPECT_EQ(RunHost({"folder", "alt", "", "", "0"}, {"key Escape"}).Output, "-1|alt\n");
}

TEST_F(Dialogs, TheFolderBrowserStaysWithinItsRoot) {
    PutTree(".", {{"root/inner/", ""}, {"root2/", ""}});
    const TOutcome outcome = RunHost({"folder", "root2", "Wohin?", "root", "1"},
                                     {"read . windowTitle", "choose " + (Work / "root2").native(), "choose inner"});
    EXPECT_THAT(outcome.Readings, ElementsAre("Wohin?"));
    EXPECT_EQ(outcome.Output, Line(0, "root/inner"));
}

TEST_F(Dialogs, AFontComesBackAsItWasPresetOrChosen) {
    const auto run = [](const std::string& weight, const std::string& flags, const std::vector<std::string>& steps) {
        return RunHost({"font", "DejaVu Sans Mono", "13", weight, flags, flags, "0x1020ff"}, steps).Output;
    };
    EXPECT_EQ(run("600", "0", {"key Return"}), "1|DejaVu Sans Mono|13|700|0|0|0x1020ff\n");
    EXPECT_EQ(run("500", "1", {"key Return"}), "1|DejaVu Sans Mono|13|400|-1|-1|0x1020ff\n");
    EXPECT_EQ(run("600", "1", {"key Escape"}), "0|DejaVu Sans Mono|13|600|1|1|0x1020ff\n");
    EXPECT_EQ(run("400", "0",
                  {"click ColorButton", "set . currentColor #a0b0c0", "key Return", "await . objectName FontDialog",
                   "key Return"}),
              "1|DejaVu Sans Mono|13|400|0|0|0xc0b0a0\n");
}

TEST_F(Dialogs, TheCalculatorAndTheCalendarWriteOnlyWhatWasAccepted) {
    EXPECT_EQ(RunHost({"calculator", "2.5"}, {"type *4", "key Return", "key Escape"}).Output, "0|10\n");
    EXPECT_EQ(RunHost({"calculator", "2.5"}, {"type *4", "key Return", "click Button1"}).Output, "-1|2.5\n");
    EXPECT_EQ(RunHost({"date", "31.12.24"}, {"click Button1"}).Output, "0|31.12.2024\n");
    EXPECT_EQ(RunHost({"date", "longer than any date"}, {"close"}).Output, "0|longer than any date\n");
}

TEST_F(Dialogs, ZipAsksBeforeItOverwrites) {
    PutTree(".", {{"source", ""}, {"target", "old"}});
    const std::vector<std::string> zip = {"zip", "source", "target"};
    const TOutcome outcome = RunHost(zip, {"box Nein"});
    EXPECT_THAT(outcome.Boxes, ElementsAre(TBox{"überschreiben?", Work / "target"}));
    EXPECT_EQ(outcome.Output + ContentOf("target"), "-1\nold");

    EXPECT_EQ(RunHost(zip, {"box Ja"}).Output, "0\n");
    EXPECT_NE(ContentOf("target"), "old");

    const TEnvironmentScope noDisplay("QT_QPA_PLATFORM", "");
    EXPECT_EQ(RunHost(zip).Output, "-1\n");
}

}  // namespace
}  // namespace zep
