// A stored name is outside input, so it is checked before it becomes a path.
#pragma once

#include "engine/archive/archive_item.h"
#include "engine/base/engine_errors.h"

namespace zep {

class EUnsafeName : public EEngineException {
    using EEngineException::EEngineException;
};

// The item's place below the folder that it is extracted to, with backslashes and without "." and ".."; empty for
// a folder item that stands for that folder itself. Raises EUnsafeName for a name with a drive, a server or a
// zero, one that climbs out, and one that names no file although its item is one.
Text SafeRelativePathOf(const TArchiveItem& item);

// The same rules for the name by which one entry stands for another file of the archive, such as a hard link's
// target. That name may not start at the root either, where an entry's own name merely loses its first separator:
// it would name a file of this system rather than one of the archive.
Text SafeRelativeTargetOf(TextView stored);

}  // namespace zep
