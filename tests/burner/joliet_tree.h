#pragma once

#include <functional>

#include "tests/support/programs.h"
#include "tests/support/sandbox.h"

namespace zep {

// Hands what xorriso extracts from the image to `read`. Without Rock Ridge, it takes the names from the Joliet tree,
// and the dates from its records, to the second.
inline void ReadJolietTree(const std::string& image, const std::function<void(const std::string& tree)>& read) {
    const TTemporaryFolder folder;
    const std::string target = NativePath(folder.Path()) + "/disc";
    Shell("xorriso -read_fs norock -osirrox on:auto_chmod_on -indev '" + image + "' -extract / '" + target + "'");
    Shell("chmod -R u+rwX '" + target + "'");  // which leaves the dates alone
    read(target);
}

inline TTree JolietTreeOf(const std::string& image) {
    TTree tree;
    ReadJolietTree(image, [&](const std::string& target) { tree = TreeOf(target); });
    return tree;
}

inline TTimes JolietTimesOf(const std::string& image) {
    TTimes times;
    ReadJolietTree(image, [&](const std::string& target) { times = TimesOf(target); });
    return times;
}

}  // namespace zep
