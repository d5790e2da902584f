// Whatever an ini file holds, a value written to it reads back and leaves the other sections alone.
#include "platform/profile.h"

#include "fuzz/fuzzer.h"

namespace zep {

void FuzzOne(std::span<const std::byte> input) {
    const TTextFile file(AsChars(input));
    Require(TTextFile(file.Bytes()).Lines.size() == file.Lines.size(), "rewriting changes the lines");

    TProfile profile(file);
    const Text paths = profile.ReadString(u"DS", u"PATHS");
    profile.WriteString(u"MW", u"MW", u"19");
    Require(profile.ReadString(u"mw", u"mw") == u"19", "a value does not read back");
    Require(profile.ReadString(u"DS", u"PATHS") == paths, "another value has changed");

    for (const Text& section : profile.Sections()) {
        const std::vector<Text> keys = profile.Keys(section);
        if (!keys.empty()) profile.DeleteKey(section, keys.back());
        profile.EraseSection(section);
    }
    Require(profile.Sections().empty(), "a section cannot be erased");
}

}  // namespace zep
