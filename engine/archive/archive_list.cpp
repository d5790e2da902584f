#include "engine/archive/archive_list.h"

#include <algorithm>

#include "platform/errors.h"

namespace zep {

int TArchiveList::Add(std::unique_ptr<TArchiveItem> item) {
    RequireOwnership(true);
    TArchiveItem* const added = item.get();
    FEntries.push_back({added, std::move(item), FNextBookmark++});
    return Count() - 1;
}

int TArchiveList::Add(TArchiveItem& item) {
    RequireOwnership(false);
    FEntries.push_back({&item, nullptr, FNextBookmark++});
    return Count() - 1;
}

void TArchiveList::Put(int index, std::unique_ptr<TArchiveItem> item) {
    RequireOwnership(true);
    TEntry& entry = FEntries.at(index);
    entry.Item = item.get();
    entry.Owner = std::move(item);
    if (index < FFiledCount) File(index);
}

void TArchiveList::Put(int index, TArchiveItem& item) {
    RequireOwnership(false);
    FEntries.at(index).Item = &item;
}

void TArchiveList::Rename(int index, TextView name) {
    Items(index).SetFileName(name);
    if (index < FFiledCount) File(index);
}

void TArchiveList::Delete(int index) {
    const TEntry& entry = FEntries.at(index);
    FEntries.erase(FEntries.begin() + (&entry - FEntries.data()));
    ForgetNames();
}

void TArchiveList::DeleteIf(const std::function<bool(const TArchiveItem&)>& condition) {
    if (std::erase_if(FEntries, [&](const TEntry& entry) { return condition(*entry.Item); }) > 0) ForgetNames();
}

void TArchiveList::Clear() {
    FEntries.clear();
    ForgetNames();
}

int TArchiveList::Find(TextView name) const {
    return FindNamed(name, [](const TArchiveItem&) { return true; });
}

int TArchiveList::IndexOf(const TArchiveItem& item) const {
    return FindNamed(item.FileName(), [&](const TArchiveItem& listed) { return &listed == &item; });
}

bool TArchiveList::IsActiveDupe(TextView name, const TArchiveItem* except) const {
    const auto isActive = [&](const TArchiveItem& item) {
        return &item != except && item.Action != TArchiveAction::aaDelete;
    };
    return FindNamed(name, isActive) >= 0;
}

int TArchiveList::IndexOf(TBookmark bookmark) const {
    const auto entry = std::ranges::lower_bound(FEntries, bookmark, {}, &TEntry::Bookmark);
    return entry != FEntries.end() && entry->Bookmark == bookmark ? static_cast<int>(entry - FEntries.begin()) : -1;
}

void TArchiveList::RequireOwnership(bool owned) const {
    Require(owned == FOwnsItems, "TArchiveList: a list owns all of its items or none");
}

void TArchiveList::File(int index) const { FIndexesByName[UpperCase(Items(index).FileName())].push_back(index); }

void TArchiveList::ForgetNames() {
    // Not clear(), which wipes all the buckets that the table ever had at each call.
    FIndexesByName = decltype(FIndexesByName)();
    FFiledCount = 0;
}

int TArchiveList::FindNamed(TextView name, const std::function<bool(const TArchiveItem&)>& condition) const {
    const auto fits = [&](int index) { return SameText(Items(index).FileName(), name) && condition(Items(index)); };
    if (!FOwnsItems) {
        for (int index = 0; index < Count(); ++index) {
            if (fits(index)) return index;
        }
        return -1;
    }
    for (; FFiledCount < Count(); ++FFiledCount) File(FFiledCount);
    const auto filed = FIndexesByName.find(UpperCase(name));
    if (filed == FIndexesByName.end()) return -1;
    const auto found = std::find_if(filed->second.rbegin(), filed->second.rend(), fits);
    return found == filed->second.rend() ? -1 : *found;
}

}  // namespace zep
