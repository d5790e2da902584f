#include "platform/path.h"

namespace zep {
namespace {

std::size_t DriveLength(TextView path) { return HasDrive(path) ? 2 : 0; }

std::size_t NameStart(TextView path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == TextView::npos ? DriveLength(path) : separator + 1;
}

TextView WithoutLastSeparators(TextView path) {
    while (path.size() > DriveLength(path) + 1 && IsSeparator(path.back())) path.remove_suffix(1);
    return path;
}

}  // namespace

bool HasDrive(TextView path) {
    if (path.size() < 2 || path[1] != u':') return false;
    return (path[0] >= u'a' && path[0] <= u'z') || (path[0] >= u'A' && path[0] <= u'Z');
}

bool IsAbsolutePath(TextView path) { return HasDrive(path) || (!path.empty() && IsSeparator(path.front())); }

Text FolderPart(TextView path) { return Text(path.substr(0, NameStart(path))); }

Text NamePart(TextView path) { return Text(path.substr(NameStart(path))); }

Text ParentFolder(TextView path) { return Text(WithoutLastSeparators(FolderPart(WithoutLastSeparators(path)))); }

Text ExtensionOf(TextView path) {
    const std::size_t dot = path.rfind(u'.');
    return dot == TextView::npos || dot < NameStart(path) ? Text() : Text(path.substr(dot));
}

Text WithExtension(TextView path, TextView extension) {
    return Text(path.substr(0, path.size() - ExtensionOf(path).size())).append(extension);
}

Text JoinPath(TextView folder, TextView name) {
    Text path(folder);
    if (!path.empty() && !IsSeparator(path.back())) path += u'\\';
    return path.append(name);
}

}  // namespace zep
