#pragma once

#include "platform/text.h"

namespace zep {

class TUnZipper;

// Extracts every item below `target`. Gives 0, or -1 after telling the user that the folder is missing;
// exceptions of the extraction pass through.
int UnzipAll(TUnZipper& unzipper, const Text& target, bool showResult);

}  // namespace zep
