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

}  // namespace zep
