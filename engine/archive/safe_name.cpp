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

    Text uniform = stored;
    ToBackslashes(uniform);
    Text path;
    bool endsInName = false;
    // ".." is worked off here: the system would follow it from behind a link, to anywhere.
    for (const Text& name : Split(uniform, u'\\')) {
        endsInName = !name.empty() && name != u"." && name != u"..";
        if (endsInName) {
            if (!path.empty()) path += u'\\';
            path += name;
        } else if (name == u"..") {
            if (path.empty()) Refuse(kLeadsOutside, stored);
            const std::size_t separator = path.rfind(u'\\');
            path.resize(separator == Text::npos ? 0 : separator);
        }
    }
    if (!endsInName && !item.IsDirectory()) Refuse(kNamesNoFile, stored);
    return path;
}

}  // namespace zep
