// Tells what kind of archive a file or stream holds.
#pragma once

#include "engine/base/engine_types.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace zep {

TArchiveType ArchiveTypeOfExtension(TextView fileName);

// Starts from `presumed`, or from the extension when that is atUnknown. The content of a file that has any must
// bear this out, or the answer is atUnknown; where nothing is presumed, the content alone decides.
TArchiveType DetectArchiveType(TextView fileName, TArchiveType presumed = TArchiveType::atUnknown);

// Leaves the stream's position as it was.
TArchiveType DetectArchiveTypeOfStream(TStream& stream);

}  // namespace zep
