#include "platform/message_loop.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/scope_exit.h"

namespace zep {
namespace {

std::vector<std::weak_ptr<IMessageSource>> Sources;
bool IsRunning = false;

}  // namespace

void RunPendingMessages() {
    if (std::exchange(IsRunning, true)) return;
    const TScopeExit done([] { IsRunning = false; });

    // A copy, because handlers add sources.
    for (const auto& entry : std::vector(Sources)) {
        try {
            if (const auto source = entry.lock()) source->Dispatch();
        } catch (const std::exception&) {
            continue;
        }
    }
}

void AddMessageSource(std::weak_ptr<IMessageSource> source) {
    std::erase_if(Sources, [](const auto& entry) { return entry.expired(); });
    Sources.push_back(std::move(source));
}

}  // namespace zep
