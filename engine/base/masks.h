// Wildcard masks: '*' stands for any run of characters and '?' for exactly one.
#pragma once

#include <vector>

#include "platform/text.h"

namespace zep {

// "*" and "*.*" also match names without a dot.
constexpr bool MatchesEveryName(TextView pattern) { return pattern == u"*" || pattern == u"*.*"; }

// Minds case. An empty text matches the empty pattern only.
bool MatchesPattern(TextView text, TextView pattern);

// Ignores the case of a to z. A mask without a folder part matches names in any folder.
bool FileMatchesMask(TextView fileName, TextView fileMask);

// The masks between the semicolons, without the blanks around them.
std::vector<Text> SplitMaskList(TextView maskList);

}  // namespace zep
