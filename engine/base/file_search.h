// Finds files by masks. Wildcards work in the name part of a mask only, and the case of a to z does not matter.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/file_status.h"

namespace zep {

// A filter lets hidden files and folders through only when it has their kAttr bits; plain files always pass.
constexpr std::uint32_t kAnyAttributes = 0x1FF;

// Appends the matches, each named by the mask's folder part and its own name; a folder's name ends in a backslash.
// Subfolders are searched after their parent. A folder that is missing holds nothing; one that cannot be listed
// raises EInOutError.
//
// A mask that names an existing file has no wildcards, unless its name is "*" or holds "*.*".
void FindFilesByMask(TextView mask, std::uint32_t filter, std::vector<TFolderEntry>& found, bool recurse);

// The same for each mask of a list. A list that as a whole names an existing file, or lies in an existing folder
// with a semicolon in its name, is one mask.
void FindFilesByMaskList(TextView maskList, std::uint32_t filter, std::vector<TFolderEntry>& found, bool recurse);

// There are no 8.3 names here: the short name is the name, as the disk spells it.
inline const Text& SearchRecShortName(const TFolderEntry& entry) { return entry.Name; }

// Raises EEngineException for a missing folder and EFileNotFound for a missing file.
Text ShortPathOf(TextView path);

}  // namespace zep
