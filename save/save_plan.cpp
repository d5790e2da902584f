#include "save/save_plan.h"

#include "platform/file_status.h"
#include "platform/path.h"
#include "platform/profile.h"

namespace zep {
namespace {

constexpr TextView kDorvalisDatabase = u"c:\\dorvalis2000\\molvint.mdb";
constexpr TextView kDorvalisBackups = u"c:\\dorvalis2000\\backup";
constexpr TextView kPallnorBackups = u"c:\\pallnor2000\\backup";

// The preferred file, or else the one of the standard name in the Windows folder.
TProfile HostProfile(TextView preferred, TextView standardName) {
    // A bare name that was found in the current folder must not then be read from the Windows folder.
    if (FileExists(preferred))
        return TProfile::Load(FolderPart(preferred).empty() ? JoinPath(u".", preferred) : preferred);
    return TProfile::Load(standardName);
}

Text ActiveDatabase(const TProfile& host, TextView fallback) { return host.ReadString(u"ACTDB", u"ACTDB", fallback); }

std::vector<Text> DorvalisLines(TextView preferredProfile, TextView fallbackDatabase) {
    const TProfile host = HostProfile(preferredProfile, u"dorvalis2000.inf");
    const Text paths = host.ReadString(u"DS", u"PATHS", kDorvalisDatabase);
    if (paths.empty()) return {ActiveDatabase(host, fallbackDatabase)};
    std::vector<Text> lines = Split(paths, u'|');
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

TSavePlan PlanSave(const Text& key, const Text& p2, const Text& p3, const TCivilTime& now) {
    const Text name = DateStamp(now) + u".zip";
    if (key == u"XDZ3000") return {DorvalisLines(p3, p2 + u"\\molvint.mdb"), p2 + u'\\' + name, p2};
    if (key == u"XDZ") {
        return {DorvalisLines(u"c:\\dorvalis2000\\dorvalis2000.inf", kDorvalisDatabase),
                JoinPath(p2.empty() ? kDorvalisBackups : p2, name), Text(kDorvalisBackups)};
    }
    if (key == u"XPZ" || key == u"XP") {
        const TProfile host = HostProfile(u"c:\\pallnor2000\\pallnor2000.inf", u"pallnor2000.inf");
        return {{ActiveDatabase(host, u"c:\\pallnor2000\\trevik.mdb")},
                JoinPath(kPallnorBackups, name),
                Text(kPallnorBackups)};
    }
    if (key == u"OP") return {{p2}, p3, {}};
    return {};
}

Text DateStamp(const TCivilTime& time) { return FormatTime("%Y_%m_%dUm%H_%M_%S", time); }

}  // namespace zep
