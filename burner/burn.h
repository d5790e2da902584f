// The burn, from the folder to the finished disc.
#pragma once

#include <cstdint>

#include "burner/burner_view.h"
#include "burner/disc_session.h"

namespace zep {

struct TBurnOrder {
    Text Folder;
    std::int64_t Megabytes = 0;  // the size that the user was last shown
    bool MultiSession = false;   // keeps what the format already holds
};

// Stages the folder, names what had to be left out, and records the rest with the active recorder. Whatever keeps
// the disc from being finished is shown or raised, and leaves kStatusBurnFailed in the status bar.
void BurnFolder(const TBurnOrder& order, TDiscSession& session, IBurnerView& view);

}  // namespace zep
