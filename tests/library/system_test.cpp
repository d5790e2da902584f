#include <kvr32d.h>

#include <chrono>

#include "tests/library/host.h"
#include "tests/support/eventually.h"

namespace zep {
namespace {

namespace fs = std::filesystem;

using SystemExports = THostTest;

void PutProgram(const fs::path& file, const std::string& content) {
    PutFile(file, content);
    fs::permissions(file, fs::perms::owner_all);
}

int StartAndWait(const std::string& command, const std::string& beyondItsLength = "") {
    KVR_COUNTED_STRING counted = {1, static_cast<int32_t>(command.size()), {}};
    (command + beyondItsLength).copy(counted.text, sizeof counted.text);
    const int result = KVR_STARTANDWAIT(counted.text);
    EXPECT_EQ(counted.references, 1);
    return result;
}

TEST_F(SystemExports, ParametersAreTheHosts) {
    EXPECT_EQ(RunHost({"parameter", "0", "parameter", "3", "parameter", "9", "parameter", "-1"}).Output,
              Format("%zu|%s\n", fs::canonical(HostFile()).native().size(), fs::canonical(HostFile()).c_str()) +
                  "9|parameter\n0|\n0|\n");
}

TEST_F(SystemExports, AFolderThatDoesNotFitGivesTheSizeItNeeds) {
    const std::size_t fixed = (Root.native() + "//drives/c/windows").size();
    ASSERT_LT(fixed, 99U) << "TMPDIR is too long for this test";
    const TEnvironmentScope home("ZEP_HOME", Root / std::string(99 - fixed, 'h'));

    std::vector<char> folder(KVR_FOLDER_SIZE);
    EXPECT_EQ(KVR_GETWINDOWSDIRECTORY(folder.data()), 99);
    EXPECT_EQ(KVR_GETSYSTEMDIRECTORY(folder.data()), 99 + sizeof "/system32");
    EXPECT_THAT(folder.data(), testing::EndsWith("/drives/c/windows"));
    EXPECT_TRUE(fs::is_directory(folder.data()));
}

TEST_F(SystemExports, TheVersionIsThatOfTheInstalledCopy) {
    const std::string installed = DriveC / "windows/system32/kvr32d.dll";
    char text[KVR_PATH_SIZE];
    EXPECT_EQ(KVR_GETVER(text), std::ssize(installed) + 2);
    EXPECT_EQ(text, installed + "  ");

    fs::create_symlink(BuildFolder() / "lib/libkvr32d.so", installed);
    KVR_GETVER(text);
    EXPECT_THAT(text, testing::StartsWith(installed + " © ZEP 1."));
}

TEST_F(SystemExports, SleepTakesItsTime) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(KVR_SLEEP(-1), 0);
    EXPECT_EQ(KVR_SLEEP(30), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

TEST_F(SystemExports, AProgramGetsAtMost200CharactersAndNoShell) {
    PutProgram(DriveC / "Program Files/Echo", "#!/bin/sh\nprintf '<%s>' \"$@\" >said\nexit $#\n");
    const std::string program = "c:\\program files\\echo";

    EXPECT_EQ(StartAndWait(program, "|not counted"), 0);
    EXPECT_EQ(StartAndWait(program + "|\"a b\" $HOME;*|c c:\\d\\"), 3);
    EXPECT_EQ(ContentOf("said"), "<a b><$HOME;*|c><c:\\d\\>");
    EXPECT_EQ(StartAndWait(program + "|ä😀" + std::string(248, 'x')), 1);
    EXPECT_EQ(ContentOf("said"), "<ä😀" + std::string(198, 'x') + '>');

    PutProgram("script", "exit 5\n");
    for (const char* command : {"", "|a", "true", "script", "/bin/sh -c true"}) {
        EXPECT_EQ(StartAndWait(command), -1) << command;
    }
}

TEST_F(SystemExports, HelpGoesToTheDesktopsViewerAsAnAbsolutePath) {
    PutProgram("bin/xdg-open", "#!/bin/sh\necho \"$@\" >>opened\n");
    PutTree(".", {{"-hilfe.chm", ""}, {"quit.chm", ""}, {"opened", ""}});
    const TEnvironmentScope path("PATH", Work / "bin");

    EXPECT_EQ(KVR_WINHELP(0, "quit.chm", 2, 0), 0);
    EXPECT_EQ(KVR_WINHELP(0, "https://example.invalid/", 3, 0), 0);
    EXPECT_EQ(KVR_WINHELP(0, "-hilfe.chm", 3, 0), 0);
    ASSERT_TRUE(Eventually([] { return ContentOf("opened").ends_with("hilfe.chm\n"); }));
    EXPECT_EQ(ContentOf("opened"), (Work / "-hilfe.chm\n").native());
}

}  // namespace
}  // namespace zep
