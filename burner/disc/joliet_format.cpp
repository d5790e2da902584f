#include "burner/disc/joliet_format.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/native_path.h"
#include "platform/path.h"

namespace zep {
namespace {

constexpr char kVolumeName[] = "DISCORA";
constexpr std::size_t kLongestName = 64;

constexpr int kPlainProfile = 0;
constexpr int kLevelWithLongNames = 2;
constexpr int kForJolietOnly = 2;

// Without them, every record of both trees would carry the time of the burn.
constexpr int kModificationTimesInTheIsoTree = 1;
constexpr int kModificationTimesInTheJolietTree = 2;

// Drives read ahead, and fail on the last files of a disc that ends right behind them.
constexpr std::uint32_t kPaddingBlocks = 150;

bool IsJolietCharacter(char16_t unit) {
    return unit >= u' ' && TextView(u"*/:;?\\").find(unit) == TextView::npos && IsUnicode({&unit, 1});
}

// libisofs would change any other name without a word, and readers drop a last dot.
bool IsJolietName(TextView name) {
    return name.size() <= kLongestName && std::ranges::all_of(name, IsJolietCharacter) && !name.ends_with(u'.');
}

int CountEntries(TextView folder) {
    int count = 0;
    for (const TFolderEntry& entry : ListFolder(folder)) {
        count += 1 + (entry.Status.IsFolder() ? CountEntries(JoinPath(folder, entry.Name)) : 0);
    }
    return count;
}

IsoNode* AsNode(IsoDir* folder) { return reinterpret_cast<IsoNode*>(folder); }

IsoDir* AsFolder(IsoNode* node) {
    return iso_node_get_type(node) == LIBISO_DIR ? reinterpret_cast<IsoDir*>(node) : nullptr;
}

void ChooseJoliet(IsoWriteOpts* options) {
    iso_write_opts_set_iso_level(options, kLevelWithLongNames);
    iso_write_opts_set_joliet(options, true);
    iso_write_opts_set_tail_blocks(options, kPaddingBlocks);

    // Names go to the disc as they are, without an added "." or ";1".
    iso_write_opts_set_no_force_dots(options, kForJolietOnly);
    iso_write_opts_set_omit_version_numbers(options, kForJolietOnly);
    iso_write_opts_set_dir_rec_mtime(options, kModificationTimesInTheIsoTree | kModificationTimesInTheJolietTree);

    // Every reader copes with long and deep paths, whereas libisofs would leave such files out.
    iso_write_opts_set_allow_deep_paths(options, true);
    iso_write_opts_set_allow_longer_paths(options, true);
    iso_write_opts_set_joliet_longer_paths(options, true);
}

}  // namespace

using enum TDiscResult;

TDiscResult TJolietFormat::AddData(TextView storage, bool overwrite) {
    TDiscResult result = Ok;
    try {
        result = AddStorage(FullPath(storage), overwrite);  // libisofs knows no relative paths
    } catch (const EInOutError&) {
        result = FileAccess;
    }
    if (Failed(result)) Clear();
    return result;
}

TBurnSource TJolietFormat::TakeImage() {
    const auto tree = std::move(FTree);
    IsoWriteOpts* options = nullptr;
    if (!tree || iso_write_opts_new(&options, kPlainProfile) < 0) return nullptr;
    const TOwned<IsoWriteOpts, iso_write_opts_free> owner(options);
    ChooseJoliet(options);

    iso_burn_source* image = nullptr;
    if (iso_image_create_burn_source(tree.get(), options, &image) < 0) return nullptr;
    return TBurnSource(reinterpret_cast<burn_source*>(image));
}

TDiscResult TJolietFormat::AddStorage(TextView storage, bool overwrite) {
    if (!FTree) {
        IsoImage* tree = nullptr;
        if (iso_image_new(kVolumeName, &tree) < 0) return Generic;
        FTree.reset(tree);
    }
    TAddition addition{.Overwrite = overwrite, .Total = CountEntries(storage)};
    IsoDir* root = iso_image_get_root(FTree.get());
    if (const auto status = FileStatus(storage)) iso_node_set_mtime(AsNode(root), status->ModifiedAt);
    return AddFolder(root, storage, addition);
}

TDiscResult TJolietFormat::AddFolder(IsoDir* parent, TextView folder, TAddition& addition) {
    for (const TFolderEntry& entry : ListFolder(folder)) {
        if (const TDiscResult result = AddEntry(parent, folder, entry, addition); Failed(result)) return result;
        FProgress.Notify(&IDiscMasterProgressEvents::NotifyAddProgress, ++addition.Completed, addition.Total);
    }
    return Ok;
}

TDiscResult TJolietFormat::AddEntry(IsoDir* parent, TextView folder, const TFolderEntry& entry, TAddition& addition) {
    if (!IsJolietName(entry.Name)) return BadJolietName;
    const std::string name = ToUtf8(entry.Name);
    const Text path = JoinPath(folder, entry.Name);

    IsoNode* node = nullptr;
    if (iso_dir_get_node(parent, name.c_str(), &node) == 1) {
        if (AsFolder(node) && entry.Status.IsFolder()) return AddFolder(AsFolder(node), path, addition);
        if (!addition.Overwrite) return NameExists;
        iso_node_remove(node);
    }
    if (iso_tree_add_new_node(FTree.get(), parent, name.c_str(), NativePath(path).c_str(), &node) < 0) {
        return FileAccess;
    }
    return AsFolder(node) ? AddFolder(AsFolder(node), path, addition) : Ok;
}

}  // namespace zep
