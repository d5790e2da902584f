#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

#include "platform/message_loop.h"

namespace zep {

// Carries calls from another thread to the main thread, whose message loop runs them one at a time and in order.
// An exception that leaves a call is dropped.
class TMailbox final : public IMessageSource {
public:
    // On the main thread; all else is for any thread.
    static std::shared_ptr<TMailbox> Create();

    void Post(std::function<void()> call) { Enqueue(std::move(call)); }

    // The hand-over: returns when the call has run, or has been dropped by Close.
    void Send(std::function<void()> call) { Enqueue(std::move(call)).wait(); }

    // A sender that hands over one call at a time announces that it is looking for the next. The loop then waits
    // for it, so that a single turn takes a whole backlog.
    void SetMoreMayFollow(bool moreMayFollow);

    // Drops the calls that wait and all later ones.
    void Close();

private:
    using TCall = std::packaged_task<void()>;

    void Dispatch() override;
    std::future<void> Enqueue(std::function<void()> call);
    TCall TakeNext();

    std::mutex FMutex;
    std::condition_variable FChanged;
    std::deque<TCall> FCalls;
    bool FMoreMayFollow = false;
    bool FClosed = false;
};

}  // namespace zep
