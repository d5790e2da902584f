// What `cmake --install` gives works from where it was put.
#include <dlfcn.h>

#include "tests/support/programs.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

namespace fs = std::filesystem;

using Installation = TSandboxTest;

TEST_F(Installation, HoldsFiveWorkingDeliverablesAndTheHeader) {
    const fs::path prefix = Root / "prefix";
    Shell("cmake --install '" + BuildFolder().native() + "' --prefix " + prefix.native());
    EXPECT_EQ(Shell("cd " + prefix.native() + " && find * -type f | sort"),
              "bin/Discora\nbin/Pagora\nbin/Restore\nbin/Save\ninclude/kvr32d.h\nlib/libkvr32d.so\n");

    PutFile("data/a.txt", "content");
    RunWithRobot({prefix / "bin/Save", "OP", "data/*.*", "a.zip"}, {"click Button1"});
    RunWithRobot({prefix / "bin/Restore", "OP", "a.zip", "ExtractTo", "out"});
    EXPECT_EQ(TreeOf("out"), (TTree{{"data/a.txt", "content"}}));
    EXPECT_EQ(RunWithRobot({prefix / "bin/Pagora"}, {"await lproz text 100 %", "click Button1"}).ExitCode, 6);

    const TEnvironmentScope recorder("ZEP_DISC_IMAGE", Work / "disc.iso");
    EXPECT_THAT(RunWithRobot({prefix / "bin/Discora", "data"}, {"close"}).Boxes, testing::IsEmpty());

    fs::create_directories(DriveC / "windows/system32");
    fs::create_symlink(prefix / "lib/libkvr32d.so", DriveC / "windows/system32/kvr32d.dll");
    void* library = ::dlopen((prefix / "lib/libkvr32d.so").c_str(), RTLD_NOW);
    ASSERT_NE(library, nullptr) << ::dlerror();
    char version[4096] = "";
    reinterpret_cast<int (*)(char*)>(::dlsym(library, "KVR_GETVER"))(version);
    EXPECT_THAT(version, testing::EndsWith("kvr32d.dll © ZEP 1.0.0.0"));
}

}  // namespace
}  // namespace zep
