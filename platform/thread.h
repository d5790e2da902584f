#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace zep {

// A thread that runs from the start and takes no signals, which stay the host's. An exception ends only the thread.
//
// Other people's code may hold a thread for ever, so the destructor joins one that has ended and lets go of one
// that has not: the work must own all that it touches.
class TThread {
public:
    explicit TThread(std::function<void()> work);
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;
    ~TThread();

    // True when the work has ended.
    bool WaitFor(std::chrono::milliseconds limit) const;

private:
    std::future<void> FEnded;
    std::thread FThread;
};

}  // namespace zep
