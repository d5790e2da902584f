#pragma once

#include "tests/support/programs.h"
#include "tests/support/sandbox.h"

namespace zep {

// What xorriso finds on the image. Without Rock Ridge, it takes the names from the Joliet tree.
inline TTree JolietTreeOf(const std::string& image) {
    const TTemporaryFolder folder;
    const std::string target = NativePath(folder.Path()) + "/disc";
    Shell("xorriso -read_fs norock -osirrox on:auto_chmod_on -indev '" + image + "' -extract / '" + target + "'");
    Shell("chmod -R u+rwX '" + target + "'");
    return TreeOf(target);
}

}  // namespace zep
