// The message loop of the library, whose host has no loop of ours: it turns only when somebody calls
// RunPendingMessages. Timers, sockets and calls from other threads are its sources. Everything here belongs to one
// thread, the main thread.
#pragma once

#include <memory>

namespace zep {

// Serves each source once, the oldest first, and returns; with nothing pending it costs next to nothing.
// Messages are handled one at a time, so a call from within a handler does nothing. An exception that leaves a
// handler is dropped, as it is no failure of whoever happens to turn the loop.
void RunPendingMessages();

class IMessageSource {
public:
    virtual ~IMessageSource() = default;

    // Runs the handlers of all that is pending.
    virtual void Dispatch() = 0;
};

// The loop serves the source for as long as it lives, and keeps it alive during Dispatch: a handler may well
// destroy the source's owner.
void AddMessageSource(std::weak_ptr<IMessageSource> source);

}  // namespace zep
