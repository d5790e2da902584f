// A throw-away world for one test. Its file helpers take native paths and use the standard library only, so
// they can judge the platform layer.
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/native_path.h"
#include "platform/temporary.h"
#include "platform/text.h"

namespace zep {

// Sets an environment variable for as long as it lives.
class TEnvironmentScope {
public:
    TEnvironmentScope(std::string variable, const std::string& value);
    TEnvironmentScope(const TEnvironmentScope&) = delete;
    TEnvironmentScope& operator=(const TEnvironmentScope&) = delete;
    ~TEnvironmentScope();

private:
    std::string FVariable;
    std::optional<std::string> FPrevious;
};

// Runs the test in an empty current folder, with a ZEP_HOME and a TMPDIR of its own beside it.
class TSandboxTest : public testing::Test {
    TTemporaryFolder FFolder;

protected:
    TSandboxTest();
    ~TSandboxTest() override;

    const std::filesystem::path Root = NativePath(FFolder.Path());
    const std::filesystem::path Work = Root / "work";  // the current folder
    const std::filesystem::path Temp = Root / "tmp";
    const std::filesystem::path Drives = Root / "home/drives";
    const std::filesystem::path DriveC = Drives / "c";

private:
    std::filesystem::path FPreviousFolder = std::filesystem::current_path();
    TEnvironmentScope FHome{"ZEP_HOME", Root / "home"};
    TEnvironmentScope FTemp{"TMPDIR", Temp};
};

// Relative path to content; an empty folder is there with a last '/' and no content.
using TTree = std::map<std::string, std::string>;

// Both make the missing folders.
void PutFile(const std::filesystem::path& file, std::string_view content);
void PutTree(const std::filesystem::path& folder, const TTree& tree);

std::string ContentOf(const std::filesystem::path& file);
TTree TreeOf(const std::filesystem::path& folder);

// Relative path to modification time in Unix seconds: a folder with a last '/', whether empty or not, and the
// folder itself as "".
using TTimes = std::map<std::string, std::int64_t>;

// Setting a time changes no folder's, so the order does not matter.
void SetTimes(const std::filesystem::path& folder, const TTimes& times);
TTimes TimesOf(const std::filesystem::path& folder);

inline Text TextOf(const std::filesystem::path& path) { return FromUtf8(path.native()); }

// Matches a callable that throws TError with that piece in its message.
template <class TError>
auto FailsWith(const std::string& piece) {
    return testing::ThrowsMessage<TError>(testing::HasSubstr(piece));
}

}  // namespace zep
