#pragma once

#include <QProgressBar>

#include "engine/components/progress_meter.h"

namespace zep {

// A progress bar that the engine can drive. Moving it also keeps the window alive.
class TMeterBar final : public QProgressBar, public IProgressMeter {
public:
    TMeterBar();

    void DoProgress(std::uint8_t progress) override;
    void Reset() override { MoveTo(0); }

private:
    void MoveTo(int percent);

    int FPercent = 0;
    bool FMoveIsPosted = false;
};

}  // namespace zep
