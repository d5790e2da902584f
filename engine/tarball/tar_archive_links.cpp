// Hard links. One holds no data: it names an entry before it, and its file is to have that entry's data. The name
// goes by the rules of every stored name, and the data is read from the archive, so whatever became of the other
// entry's file on the disk does not matter. A link that cannot be followed is the failure of that link alone.
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/archive/safe_name.h"
#include "engine/tarball/tar_archive.h"

namespace zep {
namespace {

constexpr std::string_view kNamesItself = "Das Ziel ist der Link selbst";
constexpr std::string_view kNamesNoEarlierEntry = "Vor dem Link steht kein Eintrag dieses Namens";
constexpr std::string_view kNamesNoFile = "Das Ziel ist keine Datei";
constexpr std::string_view kNamesBrokenLink = "Das Ziel ist ein Link, dem nicht zu folgen ist";

// For each place below the target folder, the last entry so far that goes there.
using TEntriesByPlace = std::unordered_map<Text, const TTarItem*>;

std::string FaultOf(const TTarItem& link, std::string_view reason) {
    return "Harter Link \"" + ToUtf8(link.FileName()) + "\": " + std::string(reason);
}

std::string FaultOf(const TTarItem& link, std::string_view reason, TextView target) {
    return FaultOf(link, std::string(reason) + ": \"" + ToUtf8(target) + '"');
}

// An entry that would fail for its name goes nowhere, and so no link can find it.
std::optional<Text> PlaceOf(const TTarItem& item) {
    try {
        return SafeRelativePathOf(item);
    } catch (const EUnsafeName&) {
        return std::nullopt;
    }
}

// A link to a link gets what that one got, so a chain of them ends at the data at once.
void Follow(TTarItem& link, const std::optional<Text>& place, const TEntriesByPlace& earlier) {
    Text target;
    try {
        target = SafeRelativeTargetOf(link.LinkTarget);
    } catch (const EUnsafeName& error) {
        link.LinkFault = FaultOf(link, error.what());
        return;
    }
    if (target == place) {
        link.LinkFault = FaultOf(link, kNamesItself, link.LinkTarget);
        return;
    }
    const auto found = earlier.find(target);
    if (found == earlier.end()) {
        link.LinkFault = FaultOf(link, kNamesNoEarlierEntry, link.LinkTarget);
        return;
    }

    const TTarItem& entry = *found->second;
    if (entry.Kind == TEntryKind::HardLink && entry.LinkedIndex == TTarItem::kNotStored) {
        link.LinkFault = FaultOf(link, kNamesBrokenLink, link.LinkTarget);
    } else if (entry.Kind == TEntryKind::HardLink || entry.Kind == TEntryKind::File) {
        link.LinkedIndex = entry.DataIndex();
        link.SetUncompressedSize(entry.UncompressedSize());
    } else {
        link.LinkFault = FaultOf(link, kNamesNoFile, link.LinkTarget);
    }
}

}  // namespace

// After each load and save, when the items describe the archive's stream, in its order.
void TTarArchive::LinkHardLinks() {
    bool hasLinks = false;
    for (int index = 0; index < Count(); ++index) {
        TTarItem& item = ItemAt(index);
        item.LinkedIndex = TTarItem::kNotStored;
        item.LinkFault.clear();
        hasLinks = hasLinks || item.Kind == TEntryKind::HardLink;
    }
    if (!hasLinks) return;  // spares every other archive a look at each name

    TEntriesByPlace earlier;
    for (int index = 0; index < Count(); ++index) {
        TTarItem& item = ItemAt(index);
        if (item.StoredIndex == TTarItem::kNotStored) continue;
        const std::optional<Text> place = PlaceOf(item);
        if (item.Kind == TEntryKind::HardLink) {
            item.SetUncompressedSize(0);
            Follow(item, place, earlier);
        }
        if (place) earlier[*place] = &item;
    }
}

}  // namespace zep
