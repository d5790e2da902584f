#include "burner/burn.h"

#include <tuple>

#include "burner/folder_size.h"
#include "tests/burner/scripted_disc_master.h"
#include "tests/support/faults.h"
#include "tests/support/sample_data.h"

namespace zep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using TResultTable = std::map<std::uint32_t, std::string>;

constexpr std::uint32_t kNoActiveRecorder = 0x80040220;

class Burn : public TScriptedTest {
protected:
    Burn() { PutTree("data", Tree); }

    TLines Run(const TBurnOrder& order = {u"data"}) {
        return Told([&] { BurnFolder(order, Session, *this); });
    }

    TTree Tree = {{".a", "1"}, {"sub/big", RandomData(600'000)}, {"sub/deep/c", "3"}, {"z/", ""}};
};

TEST_F(Burn, TellsOfItsProgressAndKeepsTheWindowAlive) {
    TLines statuses;
    Script.During["RecordDisc"] = [&] {
        IDiscMasterProgressEvents& events = *Script.Events;
        const auto note = [&, turns = Turns](TDiscResult) mutable {
            EXPECT_EQ(Turns, ++turns);
            statuses.push_back(Status + '|' + std::to_string(Progress));
        };
        auto step = note;
        step(events.NotifyAddProgress(1, 4));
        step(events.NotifyPreparingBurn(5));
        step(events.NotifyBlockProgress(30, 40));
        step(events.NotifyClosingDisc(20));
        step(events.NotifyPnPActivity());
        step(events.NotifyEraseComplete(TDiscResult::Ok));
        step(events.NotifyEraseComplete(TDiscResult::Generic));
        step(events.NotifyBurnComplete(TDiscResult::Generic));
        bool cancel = true;
        events.QueryCancel(cancel);
        EXPECT_FALSE(cancel);
        EXPECT_EQ(events.NotifyTrackProgress(1, 1), TDiscResult{0x80004001});
        EXPECT_TRUE(Active);
    };
    EXPECT_THAT(Run({u"data\\", 600}), IsEmpty());
    EXPECT_THAT(statuses, ElementsAre("Dateien zusammenstellen|25", "Brennen beginnt in 5 sec|25", "Dateien brennen|75",
                                      "CD wird abgeschlossen, noch 30 Sec.|75", "Liste der Recorder geändert|75",
                                      "Löschen der CD abgeschlossen|75", "Löschen fehlgeschlagen|75",
                                      "Brennen fehlgeschlagen|75"));
    EXPECT_EQ(Status, "Brennen abgeschlossen");
    EXPECT_TRUE(Script.Added == Tree);
    EXPECT_EQ(Script.Count("ClearFormatContent"), 1);
}

TEST_F(Burn, UsesUpNoDiscForTooMuchDataOrAFolderThatIsNotThere) {
    const TFaultScope fault(TFileOperation::List, "deep", EACCES);
    const std::pair<TBurnOrder, std::string> cases[] = {
        {{u"data", 601}, "Zu viele Daten für eine CD"},
        {{u"c:\\fehlt"}, "!Verzeichnis nicht gefunden: c:\\fehlt"},
        {{u""}, "!Verzeichnis nicht gefunden: "},
        {{u"data/.a"}, "!Verzeichnis nicht gefunden: data/.a"},
        {{u"data/sub/deep"}, "!Verzeichnis nicht gefunden: data/sub/deep"},
    };
    for (const auto& [order, message] : cases) {
        EXPECT_THAT(Run(order), ElementsAre(message));
        EXPECT_THAT(Script.Calls, IsEmpty());
        EXPECT_EQ(Status, "Brennen fehlgeschlagen");
    }
}

TEST_F(Burn, NamesWhatItLeavesOutBeforeRecordingTheRest) {
    int readsOfBig = 0;
    const TFaultScope faults([&](TFileOperation operation, const std::string& path) {
        const bool fails = (operation == TFileOperation::Open && path.ends_with(".a")) ||
                           (operation == TFileOperation::List && path.ends_with("deep")) ||
                           (operation == TFileOperation::Read && path.ends_with("big") && ++readsOfBig == 2);
        return fails ? EIO : 0;
    });
    Script.During["RecordDisc"] = [&] { Messages.emplace_back("recording"); };
    EXPECT_THAT(Run(), ElementsAre("Nicht lesbar, fehlt auf der CD: .a, sub\\big, sub\\deep", "recording"));
    EXPECT_EQ(Script.Added, (TTree{{"sub/", ""}, {"z/", ""}}));
}

TEST_F(Burn, EndsBeforeRecordingWhenTheCopyCannotBeWritten) {
    const std::string temp = Temp.native();
    const std::string wording = "!Kopie für die CD kann nicht in \"" + temp + "\" geschrieben werden: ";
    const std::tuple<TFileOperation, std::string, std::string> cases[] = {
        {TFileOperation::Create, "/sub/big", "\"data\\sub\\big\""},
        {TFileOperation::Write, "/sub/big", "\"data\\sub\\big\""},
        {TFileOperation::SetTime, "/sub/big", "\"data\\sub\\big\""},
        {TFileOperation::Close, "/sub/big", "\"data\\sub\\big\""},
        {TFileOperation::SetTime, "/sub/deep", "\"data\\sub\\deep\""},
        {TFileOperation::SetTime, ".tmp", "\"data\""},
    };
    for (const auto& [operation, piece, name] : cases) {
        const TFaultScope fault([&](TFileOperation met, const std::string& path) {
            return met == operation && path.starts_with(temp) && path.ends_with(piece) ? ENOSPC : 0;
        });
        EXPECT_THAT(Run(), ElementsAre(wording + name + " (No space left on device)"));
        EXPECT_THAT(Script.Calls, IsEmpty());
        EXPECT_EQ(Status, "Brennen fehlgeschlagen");
    }
}

TEST_F(Burn, NoFaultLosesOrCutsAFileInSilence) {
    const auto prepare = [&] {
        Script.Added.clear();
        Messages.clear();
    };
    const auto judge = [&](bool threw) {
        EXPECT_TRUE(std::filesystem::is_empty(Temp));
        EXPECT_EQ(Status, threw ? "Brennen fehlgeschlagen" : "Brennen abgeschlossen");
        EXPECT_EQ(Script.Added == Tree, !threw && Messages.empty());
        for (const auto& [name, content] : Script.Added) EXPECT_TRUE(name.ends_with('/') || content == Tree.at(name));
    };
    FailEachOperationInTurn(
        prepare, [&] { BurnFolder({u"data"}, Session, *this); }, judge);
}

TEST_F(Burn, DoesNotStageItsOwnStorage) {
    const TEnvironmentScope temporary("TMPDIR", Work / "data/z");
    EXPECT_THAT(Run(), IsEmpty());
    EXPECT_TRUE(Script.Added == Tree);
}

TEST_F(Burn, FallsBackOnTheFirstRecorder) {
    Script.Results["GetActiveDiscRecorder"] = kNoActiveRecorder;
    const TResultTable table = {
        {0x8004020B, "!Imapi wurde nicht initialisiert"},
        {0x8004020F, "Kein Medium eingelegt"},
        {0x80040213, "!Gerät wurde aus dem System entfernt"},
        {0x8004021C, "CD ist voll, Readonly oder Audioformat"},
        {0x8004021F, "!Kein Format ausgewählt"},
        {0x80040225, "!Ein anderer Recorder wurde bereits ausgewählt"},
    };
    for (const auto& [result, message] : table) {
        Script.Results["SetActiveDiscRecorder"] = result;
        EXPECT_THAT(Run(), ElementsAre(message));
        EXPECT_EQ(Script.Count("RecordDisc"), message.starts_with('!') ? 0 : 1);
    }
    Script.Recorders = 0;
    EXPECT_THAT(Run(), ElementsAre("Kein Recorder gefunden"));
    EXPECT_EQ(Status, "Brennen fehlgeschlagen");
}

TEST_F(Burn, RecordsNothingWhenAddingFails) {
    const TResultTable table = {
        {0x8004020B, "!IMAPI nicht geöffnet"},
        {0x8004021C, "!CD ist voll"},
        {0x8004021D, "!Ungültiger name"},
        {0x80040224, "!Datei existiert bereits"},
        {0x80040218, "!Fehler 0x80040218 beim Brennsystem"},
    };
    for (const auto& [result, message] : table) {
        Script.Results["AddData"] = result;
        EXPECT_THAT(Run(), ElementsAre(message));
        EXPECT_EQ(Script.Count("RecordDisc"), 0);
        EXPECT_EQ(Status, "Brennen fehlgeschlagen");
    }
    Script.Results = {{"AddData", 1}, {"RecordDisc", 1}};
    EXPECT_THAT(Run(), IsEmpty());
    EXPECT_EQ(Status, "Brennen abgeschlossen");
}

TEST_F(Burn, WordsEveryResultOfRecording) {
    const TResultTable table = {
        {0x00040200, "IMAPI IMAPI_S_PROPERTIESIGNORED"},
        {0x00040201, "IMAPI IMAPI_S_BUFFER_TO_SMALL"},
        {0x8004020B, "IMAPI nicht geöffnet"},
        {0x8004020C, "IMAPI nicht geöffnet"},
        {0x8004020D, "IMAPI USERABORT"},
        {0x8004020E, "IMAPIGENERIC "},
        {0x8004020F, "IMAPI MEDIUM_NOTPRESENT"},
        {0x80040210, "Auf diese CD kann nichts hinzugefügt werden"},
        {0x80040211, "IMAPI_E_DEVICE_NOPROPERTIES"},
        {0x80040212, "IMAPIDEVICE_NOTACCESSIBLE "},
        {0x80040213, "IMAPI_E_DEVICE_NOTPRESENT"},
        {0x80040214, "IMAPI_E_DEVICE_INVALIDTYPE"},
        {0x80040215, "IMAPI_E_INITIALIZE_WRITE "},
        {0x80040216, "IMAPI_E_INITIALIZE_ENDWRITE "},
        {0x80040217, "IMAPI_E_FILESYSTEM "},
        {0x80040218, "IMAPI_E_FILEACCESS"},
        {0x80040219, "IMAPI_E_DISCINFO "},
        {0x8004021A, "IMAPI_E_TRACKNOTOPEN"},
        {0x8004021B, "IMAPI_E_TRACKOPEN "},
        {0x8004021C, "IMAPI_E_DISCFULL"},
        {0x8004021D, "IMAPI_E_BADJOLIETNAME"},
        {0x8004021E, "IMAPI_E_INVALIDIMAGE "},
        {0x8004021F, "IMAPI NOACTIVEFORMAT"},
        {0x80040220, "IMAPI NOACTIVERECORDER"},
        {0x80040221, "IMAPI_E_WRONGFORMAT"},
        {0x80040222, "IMAPI_E_ALREADYOPEN"},
        {0x80040223, "IMAPI WRONGDISC"},
        {0x80040224, "IMAPI_E_FILEEXISTS"},
        {0x80040225, "IMAPI_E_STASHINUSE"},
        {0x80040226, "IMAPI_E_DEVICE_STILL_IN_USE"},
        {0x80040227, "IMAPI_E_LOSS_OF_STREAMING "},
        {0x80040228, "IMAPI_E_COMPRESSEDSTASH "},
        {0x80040229, "IMAPI_E_ENCRYPTEDSTASH "},
        {0x8004022A, "IMAPI_E_NOTENOUGHDISKFORSTASH "},
        {0x8004022B, "IMAPI REMOVABLESTASH"},
        {0x8004022C, "IMAPI_E_CANNOT_WRITE_TO_MEDIA"},
        {0x8004022D, "IMAPI_E_TRACK_NOT_BIG_ENOUGH"},
        {0x8004022E, "IMAPI_E_BOOTIMAGE_AND_NONBLANK_DISC"},
        {0x8007000E, "!Fehler 0x8007000E beim Brennsystem"},
    };
    for (const auto& [result, message] : table) {
        Script.Results["RecordDisc"] = result;
        EXPECT_THAT(Run(), ElementsAre(message));
        EXPECT_EQ(Status, result >= 0x80000000 ? "Brennen fehlgeschlagen" : "Brennen abgeschlossen");
    }
}

TEST_F(Burn, MeasuresWhatCanBeRead) {
    EXPECT_EQ(FolderSize(u"data"), 600'002);
    const TFaultScope fault(TFileOperation::List, "deep");
    EXPECT_EQ(FolderSize(u"data"), 600'001);
    for (const TextView folder : {u"data/sub/deep", u"fehlt", u""}) EXPECT_EQ(FolderSize(folder), -1);
}

}  // namespace
}  // namespace zep
