#include "engine/base/file_search.h"

#include <cerrno>

#include "engine/base/engine_errors.h"
#include "engine/base/masks.h"
#include "engine/base/names.h"
#include "platform/errors.h"
#include "platform/native_path.h"
#include "platform/path.h"

namespace zep {
namespace {

constexpr std::uint32_t kOnlyOnRequest = kAttrHidden | kAttrSystem | kAttrFolder;

bool Passes(const TFileStatus& status, std::uint32_t filter) {
    return (status.Attributes & kOnlyOnRequest & ~filter) == 0;
}

// What has the name, with that name as the disk spells it. A long list of masks is too long to be a name.
std::optional<TFolderEntry> EntryAt(TextView path) {
    try {
        const auto status = FileStatus(path);
        if (!status) return std::nullopt;
        const Text native = PathFromNative(NativePath(path));
        const bool isDots = NamePart(path) == u"." || NamePart(path) == u"..";
        return TFolderEntry{isDots ? NamePart(path) : native.substr(native.rfind(u'/') + 1), *status};
    } catch (const EInOutError& error) {
        if (error.ErrorCode != ENAMETOOLONG) throw;
        return std::nullopt;
    }
}

std::optional<TFolderEntry> FileAt(TextView path) {
    auto entry = EntryAt(path);
    return entry && !entry->Status.IsFolder() ? entry : std::nullopt;
}

bool IsFolder(TextView path) {
    const auto entry = EntryAt(path);
    return entry && entry->Status.IsFolder();
}

Text PathIn(const Text& folder, const TFolderEntry& entry) {
    const Text path = folder.empty() ? ShieldedFromDrive(entry.Name) : folder + entry.Name;
    return entry.Status.IsFolder() ? path + u'\\' : path;
}

// Folder and pattern stay apart, so nothing in the name of a subfolder can pass for a part of the mask.
class TSearch {
public:
    TSearch(TextView pattern, bool isLiteral, std::uint32_t filter, bool recurse, std::vector<TFolderEntry>& found)
        : FPattern(UpperCase(pattern)), FIsLiteral(isLiteral), FFilter(filter), FRecurse(recurse), FFound(found) {}

    void Take(const Text& folder, const TFolderEntry& entry) {
        if (Passes(entry.Status, FFilter)) FFound.push_back({PathIn(folder, entry), entry.Status});
    }

    void SearchIn(const Text& folder) {
        const std::vector<TFolderEntry> entries = ListFolder(folder);
        for (const TFolderEntry& entry : entries) {
            if (Matches(entry.Name)) Take(folder, entry);
        }
        if (FRecurse) SearchBelow(folder, entries);
    }

    void SearchBelow(const Text& folder, const std::vector<TFolderEntry>& entries) {
        for (const TFolderEntry& entry : entries) {
            if (entry.Status.IsFolder() && Passes(entry.Status, FFilter | kAttrFolder)) SearchIn(PathIn(folder, entry));
        }
    }

private:
    bool Matches(TextView name) const {
        return FIsLiteral ? SameText(name, FPattern) : MatchesPattern(UpperCase(name), FPattern);
    }

    Text FPattern;
    bool FIsLiteral;
    std::uint32_t FFilter;
    bool FRecurse;
    std::vector<TFolderEntry>& FFound;
};

}  // namespace

void FindFilesByMask(TextView mask, std::uint32_t filter, std::vector<TFolderEntry>& found, bool recurse) {
    const Text folder = FolderPart(mask);
    const Text pattern = NamePart(mask);
    // A stray file called "*.*" must not keep the rest of its folder out of a backup.
    const auto named = MatchesEveryName(pattern) || Contains(pattern, u"*.*") ? std::nullopt : FileAt(mask);

    TSearch search(pattern, named.has_value(), filter, recurse, found);
    if (named) {
        search.Take(folder, *named);
        if (recurse) search.SearchBelow(folder, ListFolder(folder));
    } else if (!pattern.empty() && (folder.empty() || FolderExists(folder))) {
        search.SearchIn(folder);
    }
}

void FindFilesByMaskList(TextView maskList, std::uint32_t filter, std::vector<TFolderEntry>& found, bool recurse) {
    const Text folder = FolderPart(maskList);
    if (FileAt(maskList) || (Contains(folder, u";") && IsFolder(folder))) {
        return FindFilesByMask(maskList, filter, found, recurse);
    }
    for (const Text& mask : SplitMaskList(maskList)) FindFilesByMask(mask, filter, found, recurse);
}

Text ShortPathOf(TextView path) {
    const TPathParts parts = SplitPathParts(path);
    std::vector<Text> folders;
    SplitFolderNames(parts.Folder, folders);

    Text result = parts.Drive + (IsAbsolutePath(path) ? u"\\" : u"");
    for (const Text& name : folders) {
        if (name.empty()) continue;
        const auto folder = EntryAt(result + name);
        if (!folder || !folder->Status.IsFolder()) throw EEngineException("Path not found");
        result += SearchRecShortName(*folder) + u'\\';
    }
    const auto file = FileAt(result + parts.Name);
    if (!file) throw EFileNotFound();
    return result + SearchRecShortName(*file);
}

}  // namespace zep
