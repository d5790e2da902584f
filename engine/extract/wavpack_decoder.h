// Zip method 97, on the WavPack library.
#pragma once

#include <cstdint>

#include "platform/stream.h"

namespace zep {

// Writes the audio file as it was before compression: header, samples and trailer, or the samples alone where they
// were packed without a header. The input need not seek. `fileSize` only tells whether that file had a pad byte behind
// its samples, which WavPack does not keep, and whether it held the header that the library makes for samples alone.
void WavPackDecodeToStream(TStream& input, TStream& output, std::int64_t fileSize);

}  // namespace zep
