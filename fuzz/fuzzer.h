// Each fuzzer defines FuzzOne. Bad input may end it with a std::runtime_error. Anything else is a finding: a crash,
// a sanitizer's report, a std::logic_error such as a failed Require, or running out of memory or time.
#pragma once

#include <span>

#include "platform/bytes.h"
#include "platform/errors.h"

namespace zep {

void FuzzOne(std::span<const std::byte> input);

// Takes a byte off the front, to choose a setting with; 0 when there is none.
inline unsigned TakeChoice(std::span<const std::byte>& input) {
    if (input.empty()) return 0;
    const auto choice = std::to_integer<unsigned>(input.front());
    input = input.subspan(1);
    return choice;
}

}  // namespace zep
