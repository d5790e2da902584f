#include "burner/burn.h"

#include "burner/folder_size.h"
#include "burner/result_tables.h"
#include "burner/staging.h"
#include "platform/scope_exit.h"

namespace zep {
namespace {

Text LeftOutMessage(const std::vector<Text>& names) {
    Text list;
    for (const Text& name : names) list += (list.empty() ? u"" : u", ") + name;
    return u"Nicht lesbar, fehlt auf der CD: " + list;
}

// False when there is no recorder at all.
bool EnsureActiveRecorder(TDiscSession& session, IBurnerView& view) {
    if (session.GetActiveRecorder()) return true;
    IDiscRecorder* first = session.GetFirstRecorder();
    if (!first) {
        view.ShowMessage(kNoRecorderFound);
        return false;
    }
    ReportBurnRecorderResult(session.GetDiscMaster().SetActiveDiscRecorder(*first), view);
    return true;
}

}  // namespace

void BurnFolder(const TBurnOrder& order, TDiscSession& session, IBurnerView& view) {
    bool burned = false;
    const TScopeExit finish([&] {
        if (!burned) view.SetStatus(kStatusBurnFailed);
        view.ShowActivity(false);
        view.ResetProgress();
    });
    if (order.Megabytes > kMostMegabytes) return view.ShowMessage(u"Zu viele Daten für eine CD");
    IDiscMaster& master = session.GetDiscMaster();

    view.SetStatus(kStatusCollecting);
    TStagingStorage storage([&view] { view.ProcessMessages(); });
    if (!storage.StageFolder(order.Folder)) view.ShowMessage(LeftOutMessage(storage.LeftOut()));

    IJolietDiscMaster& joliet = session.ActivateJoliet();
    if (!EnsureActiveRecorder(session, view)) return;

    view.ShowActivity(true);
    if (!order.MultiSession) master.ClearFormatContent();
    ReportAddDataResult(joliet.AddData(storage.Path(), /*overwrite=*/true));

    const TDiscResult result = master.RecordDisc(/*simulate=*/false, /*ejectAfterBurn=*/true);
    burned = Succeeded(result);
    if (!burned) view.SetStatus(kStatusBurnFailed);  // already while the message is up
    ReportRecordResult(result, view);
}

}  // namespace zep
