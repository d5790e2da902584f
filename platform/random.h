#pragma once

#include <cstddef>
#include <span>

namespace zep {

// Unpredictable bytes from the operating system.
void FillRandom(std::span<std::byte> buffer);

}  // namespace zep
