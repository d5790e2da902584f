#include "library/file_filter.h"

#include <algorithm>

namespace zep {
namespace {

constexpr TextView kExtensionMark = u"|*.";
constexpr std::size_t kExtensionLength = 4;
constexpr std::size_t kMostExtensions = 89;

// One such character makes Qt misread the whole filter, so a wildcard has to stand in for it.
bool UpsetsQt(char16_t unit) { return !IsAscii(TextView(&unit, 1)) || Contains(u" ()'", TextView(&unit, 1)); }

Text QtPatterns(TextView patterns) {
    Text list;
    for (const Text& piece : Split(patterns, u';')) {
        Text pattern(Trim(piece));
        std::ranges::replace_if(pattern, UpsetsQt, u'?');
        if (!list.empty()) list += u' ';
        list += pattern == u"*.*" ? u"*" : pattern;  // to Qt, "*.*" demands a dot
    }
    return list;
}

}  // namespace

std::vector<Text> NameFilters(TextView filter) {
    const std::vector<Text> pieces = Split(filter, u'|');
    std::vector<Text> filters;
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        filters.push_back(pieces[i] + u" (" + QtPatterns(pieces[i + 1]) + u')');
    }
    return filters;
}

std::vector<Text> DefaultExtensions(TextView filter) {
    std::vector<Text> extensions;
    for (std::size_t mark; extensions.size() < kMostExtensions && (mark = filter.find(kExtensionMark)) != Text::npos;) {
        filter.remove_prefix(mark + kExtensionMark.size() - 1);
        const TextView extension = filter.substr(0, std::min(filter.find_first_of(u"|;"), kExtensionLength));
        extensions.emplace_back(extension.find_first_of(u"*?") == Text::npos ? extension : u"");
    }
    return extensions;
}

Text WithDefaultExtension(TextView fileName, TextView filter, int filterIndex) {
    const std::vector<Text> extensions = DefaultExtensions(filter);
    const TextView ending = fileName.substr(fileName.size() - std::min(fileName.size(), kExtensionLength));
    if (ending.starts_with(u'.') || filterIndex < 1 || filterIndex > std::ssize(extensions)) return Text(fileName);
    return Text(fileName) + extensions[filterIndex - 1];
}

}  // namespace zep
