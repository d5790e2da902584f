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

}  // namespace

Text SafeRelativePathOf(const TArchiveItem& item) {
    const Text& stored = item.FileName();
    if (HasDrive(stored) || HasServer(stored)) Refuse(kLeadsOutside, stored);
    if (stored.find(u'\0') != Text::npos) Refuse(kNamesNoFile, stored);

    // Left to the system, ".." behind a link could lead anywhere.
    Text path = WithoutDots(stored);
    if (path.starts_with(kParentDots)) Refuse(kLeadsOutside, stored);

    const Text name = NamePart(stored);
    if (!item.IsDirectory() && (name.empty() || name == u"." || name == u"..")) Refuse(kNamesNoFile, stored);
    return path;
}

}  // namespace zep
