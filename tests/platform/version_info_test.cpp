#include "platform/version_info.h"

#include "platform/command_line.h"
#include "tests/support/programs.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using VersionInfo = TSandboxTest;

std::string Describe(TextView file) {
    TVersionInfo info = {u"-", u"-", u"-", u"-"};
    ReadVersionInfo(file, info);
    return ToUtf8(info.Version + u'|' + info.FileVersion + u'|' + info.FileDescription + u'|' + info.LegalCopyright);
}

std::string DescribeBlock(const std::string& block) {
    PutFile("block", block);
    Shell("objcopy --add-section .zep_version=block /bin/true program");
    return Describe(u"program");
}

TEST_F(VersionInfo, ComesFromTheBuild) { EXPECT_EQ(Describe(ProgramFile()), "4.3.2.1|4.3.2.1|Prüfung|© ZEP"); }

TEST_F(VersionInfo, TakesOnlyWhatTheFirstTranslationHas) {
    EXPECT_EQ(DescribeBlock("\\=1.0.0.0\n"), "1.0.0.0|-|-|-");
    EXPECT_EQ(DescribeBlock("\\VarFileInfo\\Translation=040704e4 040904e4\n"
                            "\\StringFileInfo\\040904e4\\LegalCopyright=second\n"
                            "\\StringFileInfo\\040704e4\\FileVersion=2.0\n"),
              "-|2.0||");
}

TEST_F(VersionInfo, OtherFilesLeaveEverythingAsItWas) {
    PutFile("cut", ContentOf("/proc/self/exe").substr(0, 5000));
    PutFile("text", "no program");
    for (const TextView file : {u"/bin/true", u"cut", u"text", u"missing"}) EXPECT_EQ(Describe(file), "-|-|-|-");
}

}  // namespace
}  // namespace zep
