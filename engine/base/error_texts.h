// The engine's error codes and their texts, which are not translated.
#pragma once

#include <string>

namespace zep {

// Travels through the item-failure event without an exception.
constexpr int kDuplicateNameCode = 7;

// Leaves `text` as it is for a code that the table lacks, so callers preset their own wording.
void ErrorMessageForCode(int code, std::string& text);

}  // namespace zep
