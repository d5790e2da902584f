#include "burner/skin.h"
#include "fuzz/fuzzer.h"

namespace zep {

void FuzzOne(std::span<const std::byte> input) {
    TSkin skin;
    if (ParseSkinList(AsChars(input), u"Blau", skin)) Require(SameText(skin.Name, u"Blau"), "another skin was taken");
}

}  // namespace zep
