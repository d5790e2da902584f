#include "platform/name_lookup.h"

#include <sys/stat.h>

#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "platform/text.h"

namespace zep {
namespace {

using TSpellings = std::unordered_map<Text, std::string>;  // by folded name

thread_local int openScopes = 0;
thread_local std::unordered_map<std::string, TSpellings> cachedFolders;
thread_local std::unordered_set<std::string> seenFolders;

// Not clear(), which wipes all the buckets that the tables ever had at each call.
void ForgetFolders() {
    cachedFolders = decltype(cachedFolders)();
    seenFolders = decltype(seenFolders)();
}

bool Exists(const std::string& folder, const std::string& name) {
    struct stat status {};
    return ::lstat((folder + '/' + name).c_str(), &status) == 0;
}

// A folder that cannot be read counts as empty here; the operation that follows reports it.
TSpellings Scan(const std::string& folder) {
    TSpellings spellings;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        std::string& spelling = spellings[FoldCase(FromUtf8(name))];
        if (spelling.empty() || name < spelling) spelling = name;  // the same choice in whatever order they come
    }
    return spellings;
}

}  // namespace

std::string SpellingOnDisk(const std::string& folder, const std::string& name) {
    if (openScopes == 0) cachedFolders.clear();
    auto cached = cachedFolders.find(folder);
    if (cached == cachedFolders.end()) {
        if (Exists(folder, name)) return name;
        cached = cachedFolders.emplace(folder, Scan(folder)).first;
    }

    // The caller may be about to create the name, so it is noted now and checked when it is met again.
    std::string& spelling = cached->second[FoldCase(FromUtf8(name))];
    if (spelling.empty()) spelling = name;
    if (spelling == name || Exists(folder, name)) return name;
    if (!Exists(folder, spelling)) spelling = name;
    return spelling;
}

bool IsNativeFolder(const std::string& folder) {
    if (seenFolders.contains(folder)) return true;
    struct stat status {};
    const bool isFolder = ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    if (isFolder && openScopes > 0) seenFolders.insert(folder);
    return isFolder;
}

TNameCacheScope::TNameCacheScope() {
    if (openScopes++ == 0) ForgetFolders();
}

TNameCacheScope::~TNameCacheScope() {
    if (--openScopes == 0) ForgetFolders();
}

}  // namespace zep
