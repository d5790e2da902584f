#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/capi_driver.h"
#include "platform/thread.h"

namespace zep {

// The receive thread of one registration, running from the start. It waits for the driver's messages, fetches one
// and stands still until the main thread's message loop has run the handler, so messages are handled in order and
// while the driver's memory is valid. All members are for the main thread.
class TCapiCallBack {
public:
    using THandler = std::function<void(std::span<const std::byte> message)>;

    TCapiCallBack(std::shared_ptr<const TCapiDriver> driver, std::uint32_t applId, THandler handler,
                  std::function<void()> onReset);
    TCapiCallBack(const TCapiCallBack&) = delete;
    TCapiCallBack& operator=(const TCapiCallBack&) = delete;

    // A thread that the driver still holds is left behind. It owns all it needs, the driver included.
    ~TCapiCallBack() { Terminate(); }

    // For the handler: has `onReset` called once this hand-over is complete, and before the next.
    void SetResetPending();

    // From here on neither `handler` nor `onReset` is called, not even for a hand-over that is waiting.
    // The thread ends as soon as it is not, or no longer, waiting for the driver.
    void Terminate();
    bool WaitFor(std::chrono::milliseconds limit) const { return FThread.WaitFor(limit); }

private:
    struct TWork;

    const std::shared_ptr<TWork> FWork;
    const TThread FThread;
};

}  // namespace zep
