#pragma once

#include <cstdint>
#include <span>

namespace zep {

// Writes the lengths of the best prefix code without a code longer than `maxCodeLen`, one for each weight. A weight
// of 0 gets no code, except that there is always one code: the first symbol's, if need be.
void GenerateCodeLengths(int maxCodeLen, std::span<const int> weights, std::span<std::uint8_t> codeLengths);

}  // namespace zep
