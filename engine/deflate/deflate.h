#pragma once

#include <cstdint>

#include "engine/deflate/deflate_helper.h"
#include "platform/stream.h"

namespace zep {

// Compresses the rest of the source into one deflate stream (RFC 1951) and gives the checksum of the input.
// Every byte is read exactly once, so the output, the checksum and the helper's NormalSize agree with each other
// even when the source changes meanwhile. Both streams must know their position.
//
// A short write is an EDeflateError; EAbortProgress and the exceptions of the streams pass through.
std::uint32_t Deflate(TStream& source, TStream& dest, TDeflateHelper* helper = nullptr);

}  // namespace zep
