#include "platform/message_loop.h"

#include <gmock/gmock.h>

#include <csignal>
#include <optional>
#include <stdexcept>

#include "platform/mailbox.h"
#include "platform/thread.h"
#include "platform/timer.h"

namespace zep {
namespace {

using namespace std::chrono_literals;

TEST(MessageLoop, CallsRunOneAtATimeWhateverTheOneBeforeDid) {
    const auto mailbox = TMailbox::Create();
    std::string order;
    mailbox->Post([&] {
        RunPendingMessages();
        order += 'a';
        throw std::runtime_error("dropped");
    });
    mailbox->Post([&] { order += 'b'; });
    RunPendingMessages();
    EXPECT_EQ(order, "ab");
}

TEST(MessageLoop, TurnEndsThoughTheSenderNeverStopsOrNeverComes) {
    const auto mailbox = TMailbox::Create();
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        mailbox->Post(again);
    };
    mailbox->Post(again);
    RunPendingMessages();
    EXPECT_GT(calls, 1000);

    again = [] {};
    mailbox->SetMoreMayFollow(true);
    RunPendingMessages();
}

TEST(MessageLoop, TimerMakesUpForMissedTicksUntilItsHandlerDestroysIt) {
    int ticks = 0;
    std::optional<TTimer> timer;
    timer.emplace(1ms, [&] {
        if (++ticks == 3) timer.reset();
    });
    std::this_thread::sleep_for(10ms);
    RunPendingMessages();
    EXPECT_EQ(ticks, 3);
}

TEST(Thread, TakesNoSignals) {
    sigset_t blocked{};
    const TThread thread([&] { ::pthread_sigmask(SIG_BLOCK, nullptr, &blocked); });
    ASSERT_TRUE(thread.WaitFor(60s));
    EXPECT_EQ(::sigismember(&blocked, SIGINT), 1);
}

}  // namespace
}  // namespace zep
