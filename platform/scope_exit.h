#pragma once

#include <utility>

namespace zep {

// Runs an action, which must not throw, on every path out of a scope.
template <class TAction>
class [[nodiscard]] TScopeExit {
public:
    explicit TScopeExit(TAction action) : FAction(std::move(action)) {}
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;
    ~TScopeExit() { FAction(); }

private:
    TAction FAction;
};

}  // namespace zep
