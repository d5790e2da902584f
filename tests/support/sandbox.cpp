#include "tests/support/sandbox.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zep {

namespace fs = std::filesystem;

TEnvironmentScope::TEnvironmentScope(std::string variable, const std::string& value) : FVariable(std::move(variable)) {
    if (const char* previous = std::getenv(FVariable.c_str())) FPrevious = previous;
    ::setenv(FVariable.c_str(), value.c_str(), 1);
}

TEnvironmentScope::~TEnvironmentScope() {
    if (FPrevious) {
        ::setenv(FVariable.c_str(), FPrevious->c_str(), 1);
    } else {
        ::unsetenv(FVariable.c_str());
    }
}

TSandboxTest::TSandboxTest() {
    for (const fs::path& folder : {Work, Temp, DriveC}) fs::create_directories(folder);
    fs::current_path(Work);
}

TSandboxTest::~TSandboxTest() { fs::current_path(FPreviousFolder); }

void PutFile(const fs::path& file, std::string_view content) {
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    ASSERT_TRUE(stream << content << std::flush) << file;
}

void PutTree(const fs::path& folder, const TTree& tree) {
    for (const auto& [name, content] : tree) {
        if (name.ends_with('/')) {
            fs::create_directories(folder / name);
        } else {
            PutFile(folder / name, content);
        }
    }
}

std::string ContentOf(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.native());
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

TTree TreeOf(const fs::path& folder) {
    TTree tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        if (!entry.is_directory()) {
            tree[name] = ContentOf(entry);
        } else if (fs::is_empty(entry)) {
            tree[name + '/'] = "";
        }
    }
    return tree;
}

void SetTimes(const fs::path& folder, const TTimes& times) {
    for (const auto& [name, time] : times) {
        const std::chrono::sys_seconds seconds{std::chrono::seconds(time)};
        fs::last_write_time(folder / name, std::chrono::file_clock::from_sys(seconds));
    }
}

TTimes TimesOf(const fs::path& folder) {
    const auto timeOf = [](const fs::path& path) {
        const auto seconds =
            std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(fs::last_write_time(path)));
        return static_cast<std::int64_t>(seconds.time_since_epoch().count());
    };
    TTimes times = {{"", timeOf(folder)}};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        times[entry.is_directory() ? name + '/' : name] = timeOf(entry);
    }
    return times;
}

}  // namespace zep
