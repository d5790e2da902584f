#include "platform/timer.h"

#include <utility>

#include "platform/errors.h"
#include "platform/message_loop.h"

namespace zep {

struct TTimer::TTicks final : IMessageSource {
    using TClock = std::chrono::steady_clock;

    TTicks(TClock::duration interval, std::function<void()> onTimer)
        : Interval(interval), OnTimer(std::move(onTimer)) {}

    void Dispatch() override {
        for (const auto now = TClock::now(); !Stopped && Due <= now;) {
            Due += Interval;
            OnTimer();
        }
    }

    const TClock::duration Interval;
    const std::function<void()> OnTimer;
    TClock::time_point Due = TClock::now() + Interval;
    bool Stopped = false;
};

TTimer::TTimer(std::chrono::milliseconds interval, std::function<void()> onTimer)
    : FTicks(std::make_shared<TTicks>(interval, std::move(onTimer))) {
    Require(interval.count() > 0, "TTimer: the interval must be positive");
    AddMessageSource(FTicks);
}

TTimer::~TTimer() { FTicks->Stopped = true; }

}  // namespace zep
