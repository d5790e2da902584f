// Temporary files and folders, which only the user can read.
#pragma once

#include "platform/text.h"

namespace zep {

// TMPDIR, or /tmp.
Text TemporaryRoot();

// A path in the folder that nobody can guess: the prefix, random digits and ".tmp". Nothing is created;
// open it with TFileMode::CreatePrivate.
Text TemporaryName(TextView folder, TextView prefix);

// A new folder below TemporaryRoot that goes away with all that is in it.
class TTemporaryFolder {
public:
    TTemporaryFolder();
    TTemporaryFolder(const TTemporaryFolder&) = delete;
    TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;
    ~TTemporaryFolder();

    const Text& Path() const { return FPath; }

private:
    Text FPath;
};

}  // namespace zep
