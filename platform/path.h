// The spelling of paths; nothing here looks at the disk. '\' and '/' both separate, and a colon means a drive
// only behind a first letter.
#pragma once

#include "platform/text.h"

namespace zep {

constexpr TextView kSeparators = u"\\/";

constexpr bool IsSeparator(char16_t unit) { return unit == u'\\' || unit == u'/'; }

bool HasDrive(TextView path);

// True with a drive or a leading separator.
bool IsAbsolutePath(TextView path);

// FolderPart, which keeps its last separator, and NamePart add up to the path.
Text FolderPart(TextView path);
Text NamePart(TextView path);

// The folder that holds the path, without a last separator unless it is a root; empty for a bare name.
Text ParentFolder(TextView path);

// From the last dot of the name on, or empty.
Text ExtensionOf(TextView path);
Text WithExtension(TextView path, TextView extension);

// Puts a '\' between the two where one is needed.
Text JoinPath(TextView folder, TextView name);

}  // namespace zep
