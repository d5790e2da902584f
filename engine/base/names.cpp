#include "engine/base/names.h"

#include <algorithm>

#include "platform/path.h"

namespace zep {
namespace {

constexpr std::size_t kDriveLength = 2;
constexpr int kBackslashBehindShare = 4;

}  // namespace

Text AddBackslash(TextView text) {
    return text.size() == kDriveLength && HasDrive(text) ? Text(text) : JoinPath(text, u"");
}

void ToBackslashes(Text& text) { std::ranges::replace(text, u'/', u'\\'); }

void ToForwardSlashes(Text& text) { std::ranges::replace(text, u'\\', u'/'); }

bool HasServer(TextView path) { return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]); }

TPathKind PathKindOf(TextView path) {
    if (HasDrive(path) || HasServer(path) || path.starts_with(u'/')) return TPathKind::pkAbsolute;
    return std::ranges::any_of(path, IsSeparator) ? TPathKind::pkRelative : TPathKind::pkNameOnly;
}

std::size_t PrefixBeforeBackslash(TextView text, int n) {
    for (std::size_t length = 0; length < text.size(); ++length) {
        if (text[length] == u'\\' && --n == 0) return length;
    }
    return text.size();
}

TPathParts SplitPathParts(TextView path) {
    TPathParts parts{{}, FolderPart(path), NamePart(path)};
    ToBackslashes(parts.Folder);
    if (!HasDrive(path) && !HasServer(path)) return parts;

    const std::size_t length =
        HasDrive(path) ? kDriveLength : PrefixBeforeBackslash(parts.Folder, kBackslashBehindShare);
    parts.Drive = parts.Folder.substr(0, length);
    parts.Folder.erase(0, length);
    if (parts.Folder.starts_with(u'\\')) parts.Folder.erase(0, 1);
    return parts;
}

void SplitFolderNames(TextView folder, std::vector<Text>& names) {
    if (folder.ends_with(u'\\')) folder.remove_suffix(1);
    if (folder.empty()) return;
    for (Text& name : Split(folder, u'\\')) names.push_back(std::move(name));
}

void StripDriveOf(Text& path) {
    const TPathParts parts = SplitPathParts(path);
    path = parts.Folder + parts.Name;
}

void StripParentDots(Text& path) {
    while (path.starts_with(kParentDots)) path.erase(0, kParentDots.size());
}

Text WithoutDots(TextView path) {
    Text uniform(path);
    ToBackslashes(uniform);
    Text above;
    Text below;
    for (const Text& name : Split(uniform, u'\\')) {
        if (name.empty() || name == u".") continue;
        if (name != u"..") {
            if (!below.empty()) below += u'\\';
            below += name;
        } else if (below.empty()) {
            above += kParentDots;
        } else {
            const std::size_t separator = below.rfind(u'\\');
            below.resize(separator == Text::npos ? 0 : separator);
        }
    }
    return above + below;
}

Text ShieldedFromDrive(Text relativePath) {
    if (HasDrive(relativePath)) relativePath.insert(0, u".\\");
    return relativePath;
}

}  // namespace zep
