#include "platform/profile.h"

#include "platform/errors.h"
#include "tests/support/faults.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using testing::ElementsAre;

using Profile = TSandboxTest;

TEST_F(Profile, ReadsByTheWindowsRules) {
    PutFile(
        DriveC / "Windows/Host.INF",
        "\xEF\xBB\xBF[ Ärzte ]\n; gone=1\n Path = c:\\a,b;c=d \npath=second\nquoted=\" x \"\nempty=\n[ärzte]\nlate=1");
    const TProfile profile = TProfile::Load(u"host.inf");
    EXPECT_EQ(profile.ReadString(u"ärzte", u"PATH"), u"c:\\a,b;c=d");
    EXPECT_EQ(profile.ReadString(u"ärzte", u"quoted"), u" x ");
    EXPECT_EQ(profile.ReadString(u"ärzte", u"empty", u"fallback"), u"");
    EXPECT_EQ(profile.ReadString(u"ärzte", u"late", u"fallback"), u"fallback");
    EXPECT_THAT(profile.Keys(u"ÄRZTE"), ElementsAre(u"Path", u"path", u"quoted", u"empty"));
}

TEST_F(Profile, IsRewrittenWithItsCommentsOrderAndCharacterSet) {
    PutFile("a.ini", "; f\xFCr uns\r\n[A]\r\nKey =1\r\nold=2\r\n\r\n; about B\r\n[B]\r\nx=1\r\n; stays\r\n");
    TProfile profile = TProfile::Load(u"./a.ini");
    profile.WriteString(u"a", u"KEY", u"grün");
    profile.WriteString(u"a", u"new", u"3");
    profile.DeleteKey(u"a", u"old");
    profile.EraseSection(u"b");
    profile.WriteString(u"C", u"y", u"€");
    profile.Save(u"./a.ini");
    EXPECT_EQ(ContentOf("a.ini"),
              "; f\xFCr uns\r\n[A]\r\nKey =gr\xFCn\r\nnew=3\r\n\r\n; about B\r\n; stays\r\n[C]\r\ny=\x80\r\n");
}

TEST_F(Profile, RefusesWhatItCouldNotReadBack) {
    PutFile("a.ini", "; \xFC\n");
    TProfile profile = TProfile::Load(u"./a.ini");
    EXPECT_THROW(profile.WriteString(u"A", u"k", u"1\n[B]"), EConvertError);
    EXPECT_THROW(profile.WriteString(u"A", u"k=1", u""), EConvertError);
    EXPECT_THROW(profile.WriteString(u"A]", u"k", u""), EConvertError);
    profile.WriteString(u"A", u"k", u"日");
    EXPECT_THROW(profile.Save(u"./a.ini"), EConvertError);
    EXPECT_EQ(ContentOf("a.ini"), "; \xFC\n");

    PutFile("wide.ini", "\xFF\xFE");
    EXPECT_THROW(TProfile::Load(u"./wide.ini").Save(u"./wide.ini"), EConvertError);

    const TFaultScope fault(TFileOperation::Open);
    EXPECT_THROW(TProfile::Load(u"./a.ini"), EFOpenError);
}

}  // namespace
}  // namespace zep
