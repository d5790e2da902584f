#include "burner/progress_events.h"

namespace zep {
namespace {

constexpr int kClosingMarginSeconds = 10;

}  // namespace

TDiscResult TCallBackObj::QueryCancel(bool& cancel) {
    FForm.ProcessMessages();
    cancel = false;  // half a burn is a lost disc
    return TDiscResult::Ok;
}

TDiscResult TCallBackObj::NotifyPnPActivity() { return ShowStatus(u"Liste der Recorder geändert"); }

TDiscResult TCallBackObj::NotifyAddProgress(int completedSteps, int totalSteps) {
    return ShowProgress(kStatusCollecting, completedSteps, totalSteps);
}

TDiscResult TCallBackObj::NotifyBlockProgress(int completedBlocks, int totalBlocks) {
    return ShowProgress(u"Dateien brennen", completedBlocks, totalBlocks);
}

TDiscResult TCallBackObj::NotifyTrackProgress(int, int) {
    FForm.ProcessMessages();
    return TDiscResult::NotImplemented;
}

TDiscResult TCallBackObj::NotifyPreparingBurn(int estimatedSeconds) {
    return ShowStatus(FromUtf8(Format("Brennen beginnt in %d sec", estimatedSeconds)));
}

TDiscResult TCallBackObj::NotifyClosingDisc(int estimatedSeconds) {
    const int seconds = estimatedSeconds + kClosingMarginSeconds;
    return ShowStatus(FromUtf8(Format("CD wird abgeschlossen, noch %d Sec.", seconds)));
}

TDiscResult TCallBackObj::NotifyBurnComplete(TDiscResult result) {
    return ShowStatus(Failed(result) ? kStatusBurnFailed : u"Brennen abgeschlossen");
}

TDiscResult TCallBackObj::NotifyEraseComplete(TDiscResult result) {
    return ShowStatus(Failed(result) ? kStatusEraseFailed : u"Löschen der CD abgeschlossen");
}

TDiscResult TCallBackObj::ShowStatus(TextView status) {
    FForm.ProcessMessages();
    FForm.SetStatus(status);
    return TDiscResult::Ok;
}

TDiscResult TCallBackObj::ShowProgress(TextView status, int completed, int total) {
    FForm.SetStatus(status);
    FForm.ProcessMessages();
    FForm.SetProgress(completed, total);
    return TDiscResult::Ok;
}

}  // namespace zep
