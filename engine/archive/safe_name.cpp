#include "engine/archive/safe_name.h"

#include <algorithm>

#include "engine/base/names.h"
#include "platform/path.h"

namespace zep {
namespace {

constexpr std::string_view kLeadsOutside = "Der gespeicherte Name führt aus dem Zielverzeichnis hinaus";
constexpr std::string_view kNamesNoFile = "Der gespeicherte Name bezeichnet keine Datei";

[[noreturn]] void Refuse(std::string_view reason, Text name) {
    std::ranges::replace(name, u'\0', u'?');  // a zero would end the message
    throw EUnsafeName(std::string(reason) + ": \"" + ToUtf8(name) + '"');
}

Text SafeRelativePath(TextView stored, bool namesFolder) {
    if (HasDrive(stored) || HasServer(stored)) Refuse(kLeadsOutside, Text(stored));
    if (stored.find(u'\0') != TextView::npos) Refuse(kNamesNoFile, Text(stored));

    // Left to the system, ".." behind a link could lead anywhere.
    Text path = WithoutDots(stored);
    if (path.starts_with(kParentDots)) Refuse(kLeadsOutside, Text(stored));

    const Text name = NamePart(stored);
    if (!namesFolder && (name.empty() || name == u"." || name == u"..")) Refuse(kNamesNoFile, Text(stored));
    return path;
}

}  // namespace

Text SafeRelativePathOf(const TArchiveItem& item) { return SafeRelativePath(item.FileName(), item.IsDirectory()); }

Text SafeRelativeTargetOf(TextView stored) {
    if (PathKindOf(stored) == TPathKind::pkAbsolute) Refuse(kLeadsOutside, Text(stored));
    return SafeRelativePath(stored, /*namesFolder=*/false);
}

}  // namespace zep
