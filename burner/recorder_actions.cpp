#include "burner/recorder_actions.h"

#include "burner/information_texts.h"
#include "burner/result_tables.h"
#include "platform/scope_exit.h"

namespace zep {
namespace {

constexpr TextView kStatusChecking = u"CD wird geprüft";

// A recorder that refuses to open refuses what follows too, so that is where its failure shows.
auto KeepOpen(IDiscRecorder& recorder) {
    recorder.OpenExclusive();
    return TScopeExit([&recorder] { recorder.Close(); });
}

}  // namespace

void TRecorderActions::ShowRecorder(int selected) {
    FView.ClearProperties();
    FView.AddProperty(u"CD Eigenschaften:");
    IDiscRecorder& recorder = FSession.Recorder(selected);
    AddProperties(DescribeRecorder(recorder));
    AddProperties(DescribeProperties(recorder));
    SelectRecorder(selected);
}

void TRecorderActions::SelectRecorder(int selected) { ReportSelectResult(Activate(selected), FView); }

void TRecorderActions::InspectDisc(int selected) {
    FView.SetStatus(kStatusChecking);
    FView.ClearProperties();
    ShowDiscInfo(selected);
}

void TRecorderActions::QuickErase(int selected) {
    bool erased = false;
    const TScopeExit finish([&] {
        FView.SetStatus(erased ? u"löschen fertig" : kStatusEraseFailed);
        FView.ShowActivity(false);
    });
    FView.SetStatus(kStatusChecking);
    ShowDiscInfo(selected);

    IDiscRecorder* recorder = RecorderToHandle();
    if (!recorder) return;
    const auto open = KeepOpen(*recorder);
    FView.SetStatus(u"CD wird gelöscht");
    FView.ShowActivity(true);
    erased = Succeeded(recorder->Erase(/*fullErase=*/false));
}

void TRecorderActions::Eject() {
    IDiscRecorder* recorder = RecorderToHandle();
    if (!recorder) return;
    const auto open = KeepOpen(*recorder);
    recorder->Eject();
}

bool TRecorderActions::ShowDiscInfo(int selected) {
    const TDiscResult result = Activate(selected);
    ReportInformationResult(result, FView);
    if (result == TDiscResult::MediumNotPresent) return false;

    IDiscRecorder* recorder = FSession.GetActiveRecorder();
    if (!recorder) {
        FView.ClearProperties();
        recorder = FirstRecorderOrMessage();
    }
    if (!recorder) return false;
    const auto open = KeepOpen(*recorder);
    FView.SetStatus(kStatusChecking);
    AddProperties(DescribeDisc(*recorder));
    return true;
}

TDiscResult TRecorderActions::Activate(int selected) {
    IDiscMaster& master = FSession.GetDiscMaster();
    return master.SetActiveDiscRecorder(FSession.Recorder(selected));
}

IDiscRecorder* TRecorderActions::RecorderToHandle() {
    // Erasing and ejecting can do without the format, so a refusal does not matter.
    IJolietDiscMaster* joliet = nullptr;
    FSession.GetDiscMaster().SetActiveDiscMasterFormat(TDiscFormat::Joliet, joliet);

    IDiscRecorder* active = FSession.GetActiveRecorder();
    return active ? active : FirstRecorderOrMessage();
}

IDiscRecorder* TRecorderActions::FirstRecorderOrMessage() {
    IDiscRecorder* first = FSession.GetFirstRecorder();
    if (!first) FView.ShowMessage(kNoRecorderFound);
    return first;
}

void TRecorderActions::AddProperties(const std::vector<Text>& lines) {
    for (const Text& line : lines) FView.AddProperty(line);
}

}  // namespace zep
