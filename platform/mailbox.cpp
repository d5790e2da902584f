#include "platform/mailbox.h"

#include <chrono>
#include <utility>

namespace zep {
namespace {

// Neither a sender that hangs nor one that never stops may keep the main thread.
constexpr std::chrono::milliseconds kLongestWaitForSender{500};
constexpr int kMostCallsPerTurn = 4096;

}  // namespace

std::shared_ptr<TMailbox> TMailbox::Create() {
    auto mailbox = std::make_shared<TMailbox>();
    AddMessageSource(mailbox);
    return mailbox;
}

void TMailbox::SetMoreMayFollow(bool moreMayFollow) {
    const std::lock_guard lock(FMutex);
    FMoreMayFollow = moreMayFollow;
    FChanged.notify_one();
}

void TMailbox::Close() {
    const std::lock_guard lock(FMutex);
    FClosed = true;
    FCalls.clear();  // a task that is destroyed wakes whoever waits for it
    FChanged.notify_one();
}

void TMailbox::Dispatch() {
    for (int count = 0; count < kMostCallsPerTurn; ++count) {
        TCall call = TakeNext();
        if (!call.valid()) return;
        call();
    }
}

std::future<void> TMailbox::Enqueue(std::function<void()> call) {
    TCall task(std::move(call));
    std::future<void> done = task.get_future();
    const std::lock_guard lock(FMutex);
    if (!FClosed) FCalls.push_back(std::move(task));
    FChanged.notify_one();
    return done;
}

TMailbox::TCall TMailbox::TakeNext() {
    std::unique_lock lock(FMutex);
    FChanged.wait_for(lock, kLongestWaitForSender, [&] { return !FCalls.empty() || !FMoreMayFollow || FClosed; });
    if (FCalls.empty()) return {};
    TCall call = std::move(FCalls.front());
    FCalls.pop_front();
    return call;
}

}  // namespace zep
