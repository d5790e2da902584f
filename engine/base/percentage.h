#pragma once

#include <cstdint>

namespace zep {

constexpr std::uint8_t kAllDone = 100;

// Rounded down, and 0 without a total.
constexpr std::uint8_t Percentage(std::int64_t done, std::int64_t total) {
    if (total <= 0 || done <= 0) return 0;
    if (done >= total) return kAllDone;
    // The sizes may come from a damaged header, so the product needs more than 64 bits.
    return static_cast<std::uint8_t>(static_cast<__int128_t>(done) * kAllDone / total);
}

}  // namespace zep
