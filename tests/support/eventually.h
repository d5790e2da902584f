#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace zep {

// Polls, as a host would, until the condition holds. Gives false only after far longer than a busy machine needs,
// unless the caller sets a shorter limit.
inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::steady_clock::duration limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace zep
