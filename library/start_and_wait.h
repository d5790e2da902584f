#pragma once

#include "platform/text.h"

namespace zep {

// Runs "program" or "program|parameters" and gives its exit code; raises when it cannot be started. Parameters
// beyond 200 characters are cut. Messages wait while the program runs, and are handled before this returns.
int StartAndWait(TextView command);

}  // namespace zep
