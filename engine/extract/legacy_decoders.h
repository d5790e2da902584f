// The three oldest zip methods. When the input runs out they end quietly, and the CRC-32 shows the shortfall.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/extract/legacy_input.h"
#include "engine/extract/legacy_output.h"

namespace zep {

// Data that no encoder can have written.
class ELegacyDataError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// LZW with partial clearing. It has no end mark, and runs to the end of the input.
void Unshrink(TLegacyInput& input, TLegacyOutput& output);

// Follower sets around a small LZ77, until `size` bytes are there. The factor is 1 to 4.
void Unreduce(TLegacyInput& input, TLegacyOutput& output, std::int64_t size, int factor);

// LZ77 with Shannon-Fano codes, until `size` bytes are there. With three trees the literals are coded too.
void Explode(TLegacyInput& input, TLegacyOutput& output, std::int64_t size, bool largeDictionary, int treeCount);

}  // namespace zep
