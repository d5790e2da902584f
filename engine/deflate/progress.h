#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/percentage.h"
#include "engine/deflate/deflate_helper.h"
#include "platform/stream.h"

namespace zep {

// Tells the caller's handler how much of the source is done. Without a handler or a size it is silent.
class TCodecProgress {
public:
    TCodecProgress() = default;
    TCodecProgress(const TDeflateHelper& settings, TStream& source) : FOnProgress(settings.OnProgressStep) {
        if (!FOnProgress) return;
        FStreamSize = settings.StreamSize == TDeflateHelper::kSourceSize ? source.Size() : settings.StreamSize;
    }

    bool IsOn() const { return FStreamSize > 0; }
    std::int64_t StreamSize() const { return FStreamSize; }

    // Rounds halves to even, and stays at 100 for a source that is longer than announced.
    void Report(std::int64_t done) const {
        if (!IsOn()) return;
        const auto share = static_cast<double>(std::min(done, FStreamSize)) * kAllDone;
        FOnProgress(static_cast<int>(std::lrint(share / static_cast<double>(FStreamSize))));
    }

private:
    TProgressStep FOnProgress;
    std::int64_t FStreamSize = 0;
};

}  // namespace zep
