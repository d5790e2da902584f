// A host's filter text: descriptions and patterns in turn, as in "Texte|*.txt;*.asc|Alle|*.*".
#pragma once

#include <vector>

#include "platform/text.h"

namespace zep {

// One "description (pattern pattern)" for each pair, as Qt's dialogs want it.
std::vector<Text> NameFilters(TextView filter);

// Entry n is the extension behind the n-th "|*.", with its dot and at most three characters; one with a wildcard
// is empty.
std::vector<Text> DefaultExtensions(TextView filter);

// Appends the default extension of that pair, counted from 1, unless the fourth character from the end is a dot.
Text WithDefaultExtension(TextView fileName, TextView filter, int filterIndex);

}  // namespace zep
