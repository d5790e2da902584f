#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace zep {

// Ticks on the message loop from its creation to its destruction, which its own handler may bring about.
// No tick is lost while the loop stands still: the next turn delivers all that are due.
class TTimer {
public:
    TTimer(std::chrono::milliseconds interval, std::function<void()> onTimer);
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    ~TTimer();

private:
    struct TTicks;

    std::shared_ptr<TTicks> FTicks;
};

}  // namespace zep
