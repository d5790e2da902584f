// Folders and temporary files. Failures raise the platform's errors.
#pragma once

#include "platform/text.h"

namespace zep {

void CreateFolderTree(TextView path);

Text SystemTempFolder();

// A name in the folder, or in SystemTempFolder when that folder does not exist. With `create` it is the unique
// name of a new, empty, private file; without, it is always the same name and nothing is created.
Text MakeTempFileName(TextView folder, bool create);

inline Text CreateTempFile(TextView folder) { return MakeTempFileName(folder, true); }

}  // namespace zep
