// Helps to test streams.
#pragma once

#include <string>

#include "platform/stream.h"

namespace zep {

// From the start to the end.
std::string ContentOf(TStream& stream);

// Reads, writes, seeks and resizes an empty stream at random, in steps of up to `reach` bytes, and compares each
// result with that of a memory stream.
void ExpectToActLikeMemory(TStream& stream, unsigned reach);

}  // namespace zep
