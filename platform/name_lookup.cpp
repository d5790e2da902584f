#include "platform/name_lookup.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "platform/text.h"

namespace zep {

using TSpellings = std::unordered_map<Text, std::string>;  // by folded name

struct TNameCache {
    std::unordered_map<std::string, TSpellings> Scanned;
    std::unordered_set<std::string> Seen;
};

namespace {

thread_local TNameCache* openCache = nullptr;  // belongs to the outermost scope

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
    TNameCache forThisCall;
    auto& scanned = (openCache ? *openCache : forThisCall).Scanned;
    auto cached = scanned.find(folder);
    if (cached == scanned.end()) {
        if (Exists(folder, name)) return name;
        cached = scanned.emplace(folder, Scan(folder)).first;
    }

    // The caller may be about to create the name, so it is noted now and checked when it is met again.
    std::string& spelling = cached->second[FoldCase(FromUtf8(name))];
    if (spelling.empty()) spelling = name;
    if (spelling == name || Exists(folder, name)) return name;
    if (!Exists(folder, spelling)) spelling = name;
    return spelling;
}

int LookForFolder(const std::string& folder) {
    if (openCache && openCache->Seen.contains(folder)) return 0;
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) return errno;
    if (!S_ISDIR(status.st_mode)) return ENOTDIR;
    if (openCache) openCache->Seen.insert(folder);
    return 0;
}

TNameCacheScope::TNameCacheScope() : FCache(openCache ? nullptr : std::make_unique<TNameCache>()) {
    if (FCache) openCache = FCache.get();
}

TNameCacheScope::~TNameCacheScope() {
    if (FCache) openCache = nullptr;
}

}  // namespace zep
