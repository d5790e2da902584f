#include "platform/command_line.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/native_path.h"

namespace zep {
namespace {

std::vector<Text> ReadCommandLine() {
    std::vector<Text> words;
    std::ifstream file("/proc/self/cmdline");
    for (std::string word; std::getline(file, word, '\0');) words.push_back(FromUtf8(word));
    return words;
}

}  // namespace

Text ProgramFile() {
    std::error_code ignored;
    return PathFromNative(std::filesystem::read_symlink("/proc/self/exe", ignored).native());
}

Text Parameter(std::size_t index) {
    if (index == 0) return ProgramFile();
    const std::vector<Text> words = ReadCommandLine();
    return index < words.size() ? words[index] : Text();
}

}  // namespace zep
