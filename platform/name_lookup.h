// Finds names as the hosts' system does, on a file system that minds their case and keeps every character: without
// regard to case, and without the blanks and dots at their ends.
#pragma once

#include <memory>
#include <string>

namespace zep {

struct TNameCache;

// The spelling under which `name` exists in the native folder, just so or in another form of the same name, or `name`
// itself when it does not exist.
std::string SpellingOnDisk(const std::string& folder, const std::string& name);

// Gives 0 when the native path is a folder, spelled just so; otherwise the errno value.
int LookForFolder(const std::string& folder);

// Proving that a name is new takes a scan of its folder, so filling a folder would cost the square of its
// size. While this lives each folder is looked for once and scanned once; names that other processes add
// meanwhile are found only by their exact spelling.
class TNameCacheScope {
public:
    TNameCacheScope();
    TNameCacheScope(const TNameCacheScope&) = delete;
    TNameCacheScope& operator=(const TNameCacheScope&) = delete;
    ~TNameCacheScope();

private:
    std::unique_ptr<TNameCache> FCache;
};

}  // namespace zep
