#pragma once

#include <chrono>
#include <thread>

#include "burner/disc/disc_master.h"

namespace zep {

// Carries the disc layer's events to their listener, if there is one.
struct TProgressChannel {
    IDiscMasterProgressEvents* Listener = nullptr;

    void Notify(auto event, auto... arguments) const {
        if (Listener) (Listener->*event)(arguments...);
    }

    // Also the listener's turn to keep its window alive.
    bool QueryCancel() const {
        bool cancel = false;
        if (Listener) Listener->QueryCancel(cancel);
        return cancel;
    }
};

// libburn works on threads of its own and signals nothing, so its state has to be asked for again and again.
inline void PauseBetweenPolls() {
    constexpr std::chrono::milliseconds kPollInterval(10);
    std::this_thread::sleep_for(kPollInterval);
}

}  // namespace zep
