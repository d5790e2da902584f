#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace zep {

// Polls, as a host would, until the condition holds. Gives false only after far longer than a busy machine needs.
inline bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace zep
