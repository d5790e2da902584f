#include "burner/recorder_actions.h"

#include "tests/burner/scripted_disc_master.h"

namespace zep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t kNotOpened = 0x8004020B;
constexpr std::uint32_t kNoMedium = 0x8004020F;

class RecorderActions : public TScriptedTest {
protected:
    TLines Show(int row = 0) {
        return Told([&] { Actions.ShowRecorder(row); });
    }
    TLines Inspect() {
        return Told([&] { Actions.InspectDisc(0); });
    }
    TLines Erase() {
        return Told([&] { Actions.QuickErase(0); });
    }
    TLines Eject() {
        return Told([&] { Actions.Eject(); });
    }

    TRecorderActions Actions{Session, *this};
};

TEST_F(RecorderActions, ListWhatTheRecorderAnswers) {
    Script.RecorderType = TRecorderType{1};
    Script.RecorderState = TRecorderState{2};
    Script.WriteSpeed = 48;
    EXPECT_THAT(Show(), IsEmpty());
    EXPECT_THAT(Properties, ElementsAre("CD Eigenschaften:", "Recordertyp : CDR", "Status : Brennvorgang", "CDDA-CDROM",
                                        "Schreibgeschwindigkeit : 48"));

    Script.RecorderType = TRecorderType{3};
    Script.RecorderState = TRecorderState{1};
    Script.Results = {{"QueryMediaType", kNotOpened}, {"GetRecorderProperties", 0x80040211}};
    EXPECT_THAT(Show(), ElementsAre("!Fehler 0x80040211 beim Brennsystem"));
    EXPECT_THAT(Properties, ElementsAre("CD Eigenschaften:", "Status : geöffnet"));
    EXPECT_THAT(Show(-1), ElementsAre("!Kein Recorder in Liste gewählt"));
}

TEST_F(RecorderActions, DescribeEveryKindOfDisc) {
    Script.MediaFlags = {TMediaFlag::Unusable, TMediaFlag::Rewritable};
    Script.MediaInfo = {.Sessions = 2, .LastTrack = 200, .StartAddress = 4'000'000'000};
    int type = 0;
    for (const char* text :
         {"CDDA-CDROM", "CD-ROM XA", "CD-I", "CD-EXTRA", "unbekanntes Format", "spezielles Format"}) {
        Script.MediaType = TMediaType{++type};
        EXPECT_THAT(Inspect(), IsEmpty());
        EXPECT_THAT(Properties, ElementsAre(text, "CD ist wiederbeschreibbar", "CD ist unbrauchbar",
                                            "Anzahl Sessions :2", "Letzter Track :200", "Startadresse :4000000000"));
    }
}

TEST_F(RecorderActions, ReactToEachAnswerOfActivating) {
    const std::string full = "CD ist voll, Readonly oder Audioformat";
    const struct {
        std::uint32_t Result;
        std::string StatusOfSelecting;
        TLines MessagesOfInspecting;
        bool Described;
    } cases[] = {
        {kNotOpened, "", {"!Imapi wurde nicht initialisiert"}, false},
        {kNoMedium, "Keine CD eingelegt", {"Kein medium eingelegt"}, false},
        {0x80040213, "", {"!Gerät wurde aus dem System entfernt"}, false},
        {0x8004021C, full, {full}, true},
        {0x8004021F, "", {"!Kein Format ausgewählt"}, false},
        {0x80040225, "", {"!Ein anderer Recorder wurde bereits ausgewählt"}, false},
        {0x80040212, "", {}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Result);
        Script.Results["SetActiveDiscRecorder"] = each.Result;
        Status.clear();
        EXPECT_EQ(Show(), each.StatusOfSelecting.empty() ? each.MessagesOfInspecting : TLines());
        EXPECT_EQ(Status, each.StatusOfSelecting);
        EXPECT_EQ(Inspect(), each.MessagesOfInspecting);
        EXPECT_EQ(Properties.empty(), !each.Described);
    }
}

TEST_F(RecorderActions, OnlyAnEraseThatWorkedSaysSo) {
    Script.During["Erase"] = [&] { EXPECT_TRUE(Active && Status == "CD wird gelöscht"); };
    EXPECT_THAT(Erase(), IsEmpty());
    EXPECT_EQ(Script.Count("Erase"), 1);
    EXPECT_EQ(Status, "löschen fertig");

    const decltype(Script.Results) failures[] = {
        {{"Erase", 0x8004022C}},
        {{"SetActiveDiscRecorder", kNoMedium}, {"Erase", kNoMedium}},
        {{"SetActiveDiscRecorder", kNotOpened}},
    };
    for (const auto& results : failures) {
        Script.Results = results;
        Erase();
        EXPECT_EQ(Status, "Löschen fehlgeschlagen");
    }
}

TEST_F(RecorderActions, CloseTheRecorderWhenACallThrows) {
    Script.During["QueryMediaInfo"] = Script.During["Eject"] = [] { throw std::runtime_error("kaputt"); };
    EXPECT_THAT(Inspect(), ElementsAre("!kaputt"));
    EXPECT_THAT(Eject(), ElementsAre("!kaputt"));
}

TEST_F(RecorderActions, TakeTheFirstRecorderOrSayThatThereIsNone) {
    Script.Results["GetActiveDiscRecorder"] = 0x80040220;
    EXPECT_THAT(Eject(), IsEmpty());
    EXPECT_EQ(Script.Count("Eject"), 1);

    Script.Recorders = 0;
    EXPECT_THAT(Eject(), ElementsAre("Kein Recorder gefunden"));
    EXPECT_THAT(Inspect(), ElementsAre("Kein Recorder gefunden"));
}

}  // namespace
}  // namespace zep
