// Taking paths apart the way stored names need it. As everywhere, a colon means a drive only behind a first
// letter; likewise, two separators mean a server only at the very start.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace zep {

enum class TPathKind : std::uint8_t { pkNameOnly, pkRelative, pkAbsolute };

// Adds nothing to an empty text, a bare drive, or a text that ends in a separator.
Text AddBackslash(TextView text);

void ToBackslashes(Text& text);
void ToForwardSlashes(Text& text);

// Whether the path begins like \\server\share.
bool HasServer(TextView path);

// Absolute is a path with a drive or a server, and a native one that begins with '/'.
TPathKind PathKindOf(TextView path);

// The number of characters before the n-th backslash, counted from 1; the whole length when there are fewer.
std::size_t PrefixBeforeBackslash(TextView text, int n);

struct TPathParts {
    Text Drive;   // "C:" or "\\server\share"; the separator behind it belongs to no part
    Text Folder;  // with its last backslash
    Text Name;
};

TPathParts SplitPathParts(TextView path);

// Appends the names of a relative folder path.
void SplitFolderNames(TextView folder, std::vector<Text>& names);

void StripDriveOf(Text& path);

constexpr TextView kParentDots = u"..\\";

// Removes "..\" from the front only.
void StripParentDots(Text& path);

// The names of the path joined by single backslashes, with "." and ".." worked off by spelling alone. A ".." that
// climbs above the start stays at the front as "..\".
Text WithoutDots(TextView path);

// Puts ".\" before a relative path such as "a:b.txt", whose first name would be taken for a drive.
Text ShieldedFromDrive(Text relativePath);

}  // namespace zep
