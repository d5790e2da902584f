// The items of an archive in their order. Names are equal when they differ in the case of a to z at most.
// An index outside the list raises std::out_of_range.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/archive/archive_item.h"

namespace zep {

class TArchiveList;

// Lets a range-for walk the items.
class TArchiveListEnumerator {
public:
    TArchiveListEnumerator(const TArchiveList& list, int index) : FList(&list), FIndex(index) {}

    TArchiveItem& operator*() const;
    void operator++() { ++FIndex; }
    bool operator==(const TArchiveListEnumerator&) const = default;

private:
    const TArchiveList* FList;
    int FIndex;
};

class TArchiveList {
public:
    // Names a place in the list, and goes on doing so while places before it are deleted.
    using TBookmark = std::int64_t;

    // A list that owns its items takes them as pointers and finds names by hashing; one that does not takes
    // references and scans.
    explicit TArchiveList(bool ownsItems = true) : FOwnsItems(ownsItems) {}

    int Count() const { return static_cast<int>(FEntries.size()); }
    TArchiveItem& Items(int index) const { return *FEntries.at(index).Item; }
    TArchiveListEnumerator begin() const { return {*this, 0}; }
    TArchiveListEnumerator end() const { return {*this, Count()}; }

    // Both give the new index.
    int Add(std::unique_ptr<TArchiveItem> item);
    int Add(TArchiveItem& item);

    void Put(int index, std::unique_ptr<TArchiveItem> item);
    void Put(int index, TArchiveItem& item);
    void Rename(int index, TextView name);

    // Each call costs a pass over the list, so many items go with one DeleteIf.
    void Delete(int index);
    void DeleteIf(const std::function<bool(const TArchiveItem&)>& condition);
    void Clear();

    // The index or -1. Of equal names, an owning list finds the one added last and any other list the first.
    int Find(TextView name) const;

    // The index of that very object, or -1.
    int IndexOf(const TArchiveItem& item) const;

    // Whether an item, other than `except`, has the name and is not waiting to be deleted.
    bool IsActiveDupe(TextView name, const TArchiveItem* except = nullptr) const;

    TBookmark BookmarkAt(int index) const { return FEntries.at(index).Bookmark; }

    // -1 once the place has been deleted.
    int IndexOf(TBookmark bookmark) const;

private:
    struct TEntry {
        TArchiveItem* Item;
        std::unique_ptr<TArchiveItem> Owner;
        TBookmark Bookmark;  // rises along the list
    };

    void RequireOwnership(bool owned) const;
    void File(int index) const;
    void ForgetNames();
    int FindNamed(TextView name, const std::function<bool(const TArchiveItem&)>& condition) const;

    bool FOwnsItems;
    std::vector<TEntry> FEntries;
    TBookmark FNextBookmark = 0;

    // Filled when a name is looked up, so an archive that is only extracted never pays for it. A place stays
    // filed under the names that it had before, which is why every hit is checked.
    mutable std::unordered_map<Text, std::vector<int>> FIndexesByName;
    mutable int FFiledCount = 0;
};

inline TArchiveItem& TArchiveListEnumerator::operator*() const { return FList->Items(FIndex); }

}  // namespace zep
