#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace zep {

// The first line of the file that holds `wanted` once its letters a to z are in upper case; an empty text is in no
// line. The line's bytes come as they are, without the line break. Only one line is in memory at a time.
std::optional<std::string> FindLine(TextView file, std::string_view wanted);

}  // namespace zep
