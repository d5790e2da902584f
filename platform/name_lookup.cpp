#include "platform/name_lookup.h"

#include <sys/stat.h>

#include <filesystem>
#include <unordered_map>

#include "platform/text.h"

namespace zep {
namespace {

using TSpellings = std::unordered_map<Text, std::string>;  // by folded name

thread_local int openScopes = 0;
thread_local std::unordered_map<std::string, TSpellings> cachedFolders;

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
    if (Exists(folder, name)) return name;

    if (openScopes == 0) cachedFolders.clear();
    const auto [cached, isNew] = cachedFolders.try_emplace(folder);
    if (isNew) cached->second = Scan(folder);

    // The caller may be about to create the name, so it is noted now and checked when it is met again.
    std::string& spelling = cached->second[FoldCase(FromUtf8(name))];
    if (spelling != name && (spelling.empty() || !Exists(folder, spelling))) spelling = name;
    return spelling;
}

TNameCacheScope::TNameCacheScope() {
    if (openScopes++ == 0) cachedFolders.clear();
}

TNameCacheScope::~TNameCacheScope() {
    if (--openScopes == 0) cachedFolders.clear();
}

}  // namespace zep
