#include "platform/file_replacement.h"

#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cstring>

#include "platform/errors.h"
#include "platform/files.h"
#include "tests/support/faults.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

namespace fs = std::filesystem;

using Replacement = TSandboxTest;

TEST_F(Replacement, AFailureAtAnyStepLeavesTheOldFileAndNothingElse) {
    int failures = 0;
    const int steps = FailEachOperationInTurn([] { PutFile("file", "old"); }, [] { WriteWholeFile(u"file", "new"); },
                                              [&](bool threw) {
                                                  failures += threw;
                                                  EXPECT_EQ(TreeOf("."), (TTree{{"file", threw ? "old" : "new"}}));
                                              });
    EXPECT_EQ(steps, 6);  // create, write, permissions, flush, close, rename
    EXPECT_EQ(failures, steps);
}

TEST_F(Replacement, IsPrivateUntilItTakesTheOldPermissions) {
    ::umask(027);
    PutFile("old", "");
    fs::permissions("old", fs::perms(0664));
    for (const auto& [name, permissions] : {std::pair("old", 0664), std::pair("new", 0640)}) {
        TFileReplacement replacement(FromUtf8(name));
        for (const auto& entry : fs::directory_iterator(".")) {
            EXPECT_EQ(entry.status().permissions(), fs::perms(entry.path().extension() == ".tmp" ? 0600 : 0664));
        }
        replacement.Commit();
        EXPECT_EQ(fs::status(name).permissions(), fs::perms(permissions));
    }
}

// A disk that keeps no permissions says so in one of three ways; anything else is a failure to report.
TEST_F(Replacement, TakesTheDisksWordThatItKeepsNoPermissions) {
    const struct {
        int Reason;
        bool Accepted;
    } answers[] = {{EPERM, true}, {ENOTSUP, true}, {ENOSYS, true}, {EROFS, false}, {EIO, false}};
    for (const auto& [reason, accepted] : answers) {
        for (const bool replaces : {false, true}) {
            SCOPED_TRACE(testing::Message() << std::strerror(reason) << (replaces ? ", replacing" : ", new"));
            fs::remove("file");
            if (replaces) PutFile("file", "old");
            const TTree before = TreeOf(".");
            TFaultScope refusal(TFileOperation::SetPermissions, "", reason);
            if (accepted) {
                EXPECT_NO_THROW(WriteWholeFile(u"file", "new"));
                EXPECT_EQ(TreeOf("."), (TTree{{"file", "new"}}));
            } else {
                EXPECT_THROW(WriteWholeFile(u"file", "new"), EInOutError);
                EXPECT_EQ(TreeOf("."), before);
            }
        }
    }
}

TEST_F(Replacement, FollowsALinkUnlessToldToReplaceIt) {
    PutFile("far/file", "old");
    fs::create_symlink("far/file", "link");
    WriteWholeFile(u"link", "followed");
    EXPECT_TRUE(fs::is_symlink("link"));

    TFileReplacement(u"link", TLinkPolicy::Replace).Commit();
    EXPECT_FALSE(fs::is_symlink("link"));
    EXPECT_EQ(TreeOf("."), (TTree{{"far/file", "followed"}, {"link", ""}}));
}

TEST_F(Replacement, RefusesWhatIsNoPlainFile) {
    fs::create_directory("folder");
    ::mkfifo("pipe", 0600);
    fs::create_symlink("loop", "loop");
    for (const TextView target : {u"folder", u"pipe", u"loop", u"missing/file", u""}) {
        EXPECT_THROW(WriteWholeFile(target, "x"), EFCreateError) << ToUtf8(target);
    }
}

TEST_F(Replacement, KeepsTheAccessList) {
    const char* const name = "system.posix_acl_access";
    const struct {
        std::uint32_t Version = POSIX_ACL_XATTR_VERSION;
        posix_acl_xattr_entry Entries[5] = {
            {ACL_USER_OBJ, 6, 0}, {ACL_USER, 6, 1234}, {ACL_GROUP_OBJ, 0, 0}, {ACL_MASK, 6, 0}, {ACL_OTHER, 0, 0}};
    } list;
    PutFile("file", "old");
    ASSERT_EQ(::setxattr("file", name, &list, sizeof list, 0), 0) << "TMPDIR takes no access lists";
    WriteWholeFile(u"file", "new");
    EXPECT_EQ(::getxattr("file", name, nullptr, 0), sizeof list);
}

}  // namespace
}  // namespace zep
