#pragma once

#include <exception>
#include <utility>

namespace zep {

// Carries an exception round a C library, which it must not pass through: the callback does its work in Run, and
// whoever called the library calls Rethrow before looking at the result.
class TCallbackBarrier {
public:
    // Gives the work's result, or `failure` when this or an earlier work threw.
    template <class TResult, class TWork>
    TResult Run(TResult failure, TWork work) noexcept {
        try {
            if (!FCaught) return work();
        } catch (...) {
            FCaught = std::current_exception();
        }
        return failure;
    }

    void Rethrow() {
        if (FCaught) std::rethrow_exception(std::exchange(FCaught, nullptr));
    }

private:
    std::exception_ptr FCaught;
};

}  // namespace zep
