// The machine's real drives.
#pragma once

#include <memory>
#include <vector>

#include "burner/disc/recorder.h"

namespace zep {

// Those that write CDs, that the user may use, and that nobody else holds.
std::vector<std::unique_ptr<TRecorder>> FindDriveRecorders(const TProgressChannel& progress);

}  // namespace zep
