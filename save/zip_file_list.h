#pragma once

#include <vector>

#include "platform/text.h"

namespace zep {

class TZipper;

// Packs the lines into a new archive, which takes the place of an existing `target` only when it is complete.
// Gives 0, or -1 after showing the reason.
//
// A line counts when it holds "*.*" or names an existing file. Subfolders are searched only for the lines behind
// the first one with "*.*": the hosts' lists are written for that.
int ZipFileList(TZipper& zipper, const std::vector<Text>& lines, const Text& target);

}  // namespace zep
