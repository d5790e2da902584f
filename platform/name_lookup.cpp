#include "platform/name_lookup.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "platform/text.h"

namespace zep {

using TSpellings = std::unordered_map<Text, std::string>;  // by KeyOf

struct TNameCache {
    std::unordered_map<std::string, TSpellings> Scanned;
    std::unordered_set<std::string> Seen;
};

namespace {

thread_local TNameCache* openCache = nullptr;  // belongs to the outermost scope

// The hosts' system tells names apart without regard to case, and drops the blanks and dots at their ends, so that
// "a.mdb " and "a.mdb." are a.mdb there. A name of nothing but dots and blanks keeps them all.
Text KeyOf(const std::string& name) {
    Text key = FoldCase(FromUtf8(name));
    if (const std::size_t last = key.find_last_not_of(u". "); last != Text::npos) key.resize(last + 1);
    return key;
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
        std::string& spelling = spellings[KeyOf(name)];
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
    std::string& spelling = cached->second[KeyOf(name)];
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
