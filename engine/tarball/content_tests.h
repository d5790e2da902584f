// Each test names the type of the stream's content or answers atUnknown, and leaves the position as it was.
#pragma once

#include "engine/base/engine_types.h"
#include "platform/stream.h"

namespace zep {

TArchiveType IsTarStream(TStream& stream);
TArchiveType IsGzipStream(TStream& stream);   // atGzip or atGzippedTar
TArchiveType IsBzip2Stream(TStream& stream);  // atBzip2 or atBzippedTar
TArchiveType IsCabStream(TStream& stream);

}  // namespace zep
