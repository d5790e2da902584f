// Zip method 98: PPMd variant I, revision 1.
#pragma once

#include "platform/stream.h"

namespace zep {

// Decodes up to the end symbol; input that runs out before it is an EArchiveReadError. Damage looks like that
// symbol, so only the caller's checks of size and CRC-32 can tell.
void PpmdDecodeToStream(TStream& input, TStream& output);

}  // namespace zep
