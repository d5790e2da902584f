#pragma once

#include <cstdint>

#include "engine/deflate/deflate_helper.h"
#include "platform/stream.h"

namespace zep {

// Decodes one deflate stream (RFC 1951) and gives the checksum of the output, or 0 when PartialSize or an
// EAbortProgress stopped it. The source is left just behind the compressed data. Both streams must know their
// position, and the source must be able to seek back over what was read too far.
//
// Bad data is an EInflateError; the exceptions of the streams pass through. Either way, what had been decoded
// has been written.
std::uint32_t Inflate(TStream& source, TStream& dest, TDeflateHelper* helper = nullptr);

}  // namespace zep
