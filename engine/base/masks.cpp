#include "engine/base/masks.h"

#include "platform/path.h"

namespace zep {

bool MatchesPattern(TextView text, TextView pattern) {
    if (text.empty()) return pattern.empty();
    if (MatchesEveryName(pattern)) return true;

    // Only the latest star ever needs to take more, so no name can make the search exponential.
    bool seenStar = false;
    TextView textBehindStar;
    TextView patternBehindStar;
    while (!text.empty()) {
        if (pattern.starts_with(u'*')) {
            pattern.remove_prefix(1);
            seenStar = true;
            textBehindStar = text;
            patternBehindStar = pattern;
        } else if (pattern.starts_with(u'?') || pattern.starts_with(text.front())) {
            text.remove_prefix(1);
            pattern.remove_prefix(1);
        } else if (seenStar) {
            textBehindStar.remove_prefix(1);
            text = textBehindStar;
            pattern = patternBehindStar;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of(u'*') == TextView::npos;
}

bool FileMatchesMask(TextView fileName, TextView fileMask) {
    const Text name = UpperCase(fileName);
    const Text mask = UpperCase(fileMask);
    const Text maskFolder = FolderPart(mask);
    if (!maskFolder.empty() && !MatchesPattern(FolderPart(name), maskFolder)) return false;
    return MatchesPattern(NamePart(name), NamePart(mask));
}

std::vector<Text> SplitMaskList(TextView maskList) {
    std::vector<Text> masks = Split(maskList, u';');
    for (Text& mask : masks) mask = Text(Trim(mask));
    return masks;
}

}  // namespace zep
