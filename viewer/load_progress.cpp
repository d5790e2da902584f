#include "viewer/load_progress.h"

#include <algorithm>
#include <cmath>

namespace zep {

void TLoadProgress::Report(int progress, int progressMax) {
    if (progressMax == 0) return;
    const double percent = std::nearbyint(progress * 100.0 / progressMax);  // halves go to the even number
    FPosition = static_cast<int>(std::clamp<double>(percent, FPosition, 100));
}

}  // namespace zep
