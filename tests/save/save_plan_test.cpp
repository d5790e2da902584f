#include "save/save_plan.h"

#include "tests/support/sandbox.h"

namespace zep {
namespace {

using SavePlan = TSandboxTest;

// "line|line > archive in folder", with "STAMP" for the date.
std::string Describe(const std::vector<Text>& parameters) {
    const TSavePlan plan = PlanSave(parameters[0], parameters[1], parameters[2], {2016, 3, 21, 4, 5, 9});
    Text lines;
    for (const Text& line : plan.Lines) lines += line + u'|';
    std::string text = ToUtf8(lines + u" > " + plan.Archive + u" in " + plan.DialogFolder);
    const std::string stamp = "2016_03_21Um04_05_09";
    return text.find(stamp) == std::string::npos ? text : text.replace(text.find(stamp), stamp.size(), "STAMP");
}

TEST_F(SavePlan, FollowsTheKeyAndTheHostsIniFile) {
    const std::string longLine(20'000, 'x');
    const struct {
        TTree DriveC;
        std::vector<Text> Parameters;
        std::string Expected;
    } cases[] = {
        {{},
         {u"XDZ", u"", u""},
         R"(c:\dorvalis2000\molvint.mdb| > c:\dorvalis2000\backup\STAMP.zip in c:\dorvalis2000\backup)"},
        {{{"dorvalis2000/dorvalis2000.inf", "[DS]\nPATHS=a|b\\*.*|"}, {"windows/dorvalis2000.inf", "[DS]\nPATHS=no"}},
         {u"XDZ", u"d:\\sich\\", u""},
         R"(a|b\*.*| > d:\sich\STAMP.zip in c:\dorvalis2000\backup)"},
        {{{"windows/dorvalis2000.inf", "[DS]\nPATHS=\n[ACTDB]\nACTDB=live.mdb"}},
         {u"XDZ3000", u"d:\\s", u"missing.inf"},
         R"(live.mdb| > d:\s\STAMP.zip in d:\s)"},
        {{{"own.inf", "[DS]\nPATHS="}},
         {u"XDZ3000", u"d:\\s", u"c:\\own.inf"},
         R"(d:\s\molvint.mdb| > d:\s\STAMP.zip in d:\s)"},
        {{}, {u"XDZ3000", u"s", u"here.inf"}, longLine + R"(| > s\STAMP.zip in s)"},
        {{},
         {u"XP", u"", u""},
         R"(c:\pallnor2000\trevik.mdb| > c:\pallnor2000\backup\STAMP.zip in c:\pallnor2000\backup)"},
        {{{"pallnor2000/pallnor2000.inf", "[ACTDB]\nACTDB=p.mdb"}},
         {u"XPZ", u"ignored", u""},
         R"(p.mdb| > c:\pallnor2000\backup\STAMP.zip in c:\pallnor2000\backup)"},
        {{}, {u"OP", u"a|b", u"x.zip"}, "a|b| > x.zip in "},
        {{}, {u"xdz", u"", u""}, R"( > a:\ in )"},
    };
    PutFile("here.inf", "[DS]\nPATHS=" + longLine);
    for (const auto& c : cases) {
        PutTree(DriveC, c.DriveC);
        EXPECT_EQ(Describe(c.Parameters), c.Expected);
        for (const auto& file : c.DriveC) std::filesystem::remove(DriveC / file.first);
    }
}

}  // namespace
}  // namespace zep
