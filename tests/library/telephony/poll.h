#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "library/include/kvr32d.h"

namespace zep {

// Calls a polling export with a dirty buffer of just the size that the header asks for. Gives the text, or a negative
// result in digits.
template <class TExport, class... TArguments>
std::string Poll(TExport get, TArguments... arguments) {
    std::vector<char> buffer(KVR_NOTICE_SIZE, '?');
    const std::int32_t result = get(buffer.data(), arguments...);
    const std::string text = buffer.data();
    EXPECT_EQ(std::ssize(text), std::max(result, 0));
    return result < 0 ? std::to_string(result) : text;
}

}  // namespace zep
