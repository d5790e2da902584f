// Stands where an ISDN card would. The test writes the script, and the driver's entry points act it out.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "platform/bytes.h"

namespace zep {

// Counted in the upper half, so that every registration has its own id and yet the same one in its messages.
constexpr std::uint32_t kScriptedApplId = 7;

struct TScript {
    // What the driver is to do.
    std::uint32_t RegisterResult = 0;
    std::uint32_t NextPutResult = 0;
    std::uint32_t WaitResult = 0;
    bool Hangs = false;  // nothing wakes a waiting thread

    // What it has seen.
    std::vector<std::uint32_t> RegisteredWith;
    std::vector<TBytes> Sent;
    int Releases = 0;
    int Waits = 0;
    bool IsHandingOver = false;  // the last fetch gave a message
};

struct TScriptedDriver {
    std::mutex Mutex;
    std::condition_variable Changed;
    TScript Script;
    std::uint32_t LastApplId = kScriptedApplId;
    std::map<std::uint32_t, std::deque<TBytes>> Queues;  // one for each registration
    TBytes Fetched;
};

extern "C" [[gnu::visibility("default")]] TScriptedDriver* ScriptedDriver();

}  // namespace zep
