// Zip method 14, on the decoder of the LZMA SDK.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

#include "platform/stream.h"

namespace zep {

class ELZMAException : public std::runtime_error {
public:
    // A result of the SDK.
    explicit ELZMAException(int result);
};

constexpr std::int64_t kUnknownLzmaSize = -1;  // the data must end with its end mark

// Decodes `outSize` bytes. Input that stops early ends it quietly; the caller sees the shortfall.
void LzmaDecodeToStream(std::span<const std::byte> properties, TStream& input, std::int64_t outSize, TStream& output);

}  // namespace zep
