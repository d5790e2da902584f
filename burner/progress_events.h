#pragma once

#include "burner/burner_view.h"
#include "burner/disc/disc_master.h"

namespace zep {

// Puts the disc master's progress into the status bar and the progress bar, and keeps the window alive.
class TCallBackObj final : public IDiscMasterProgressEvents {
public:
    explicit TCallBackObj(IBurnerView& form) : FForm(form) {}

    TDiscResult QueryCancel(bool& cancel) override;
    TDiscResult NotifyPnPActivity() override;
    TDiscResult NotifyAddProgress(int completedSteps, int totalSteps) override;
    TDiscResult NotifyBlockProgress(int completedBlocks, int totalBlocks) override;
    TDiscResult NotifyTrackProgress(int currentTrack, int totalTracks) override;
    TDiscResult NotifyPreparingBurn(int estimatedSeconds) override;
    TDiscResult NotifyClosingDisc(int estimatedSeconds) override;
    TDiscResult NotifyBurnComplete(TDiscResult result) override;
    TDiscResult NotifyEraseComplete(TDiscResult result) override;

private:
    TDiscResult ShowStatus(TextView status);
    TDiscResult ShowProgress(TextView status, int completed, int total);

    IBurnerView& FForm;
};

}  // namespace zep
