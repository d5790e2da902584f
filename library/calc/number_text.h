// Numbers as the user's locale writes them. Nothing here throws, or depends on the locale of the process.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/text.h"
#include "platform/user_locale.h"

namespace zep {

// The calculator's working precision.
using TNumber = long double;

// The whole text as a finite double or TNumber. Sign and exponent are welcome, thousand separators are not.
template <class TFloat>
std::optional<TFloat> TextToFloat(TextView text, const TLocale& locale);

Text StripThousandSeparators(TextView text, const TLocale& locale);

// Ignores thousand separators wherever they stand; a text that is no number reads as 0.
TNumber ParseNumberText(TextView text, const TLocale& locale);

// Both take 18 significant digits and round them to the last decimal, a half away from zero. More than 18 integer
// digits give the scientific form (1,5E20); a value that is not finite gives the empty text.
Text NumberToGroupedText(TNumber value, int decimals, const TLocale& locale);
Text NumberToFixedText(TNumber value, int decimals, const TLocale& locale);

Text LeftChars(TextView text, std::size_t count);

// The grouped text, cut to the 16 characters of a display. Only decimals are ever cut off: a value that would lose
// more is given in scientific form.
Text NumberToDisplayText(TNumber value, int decimals, const TLocale& locale);

}  // namespace zep
