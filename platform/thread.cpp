#include "platform/thread.h"

#include <utility>

#include "platform/host_settings.h"

namespace zep {

TThread::TThread(std::function<void()> work) {
    const TSignalBlock inheritedByTheThread;
    std::packaged_task<void()> task(std::move(work));
    FEnded = task.get_future();
    FThread = std::thread(std::move(task));
}

TThread::~TThread() {
    if (WaitFor({})) {
        FThread.join();
    } else {
        FThread.detach();
    }
}

bool TThread::WaitFor(std::chrono::milliseconds limit) const {
    return FEnded.wait_for(limit) == std::future_status::ready;
}

}  // namespace zep
