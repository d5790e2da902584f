// How the user writes numbers and dates. Reading it never changes the locale of the process, which in the
// library is the host's.
#pragma once

#include <array>
#include <clocale>
#include <string>

#include "platform/text.h"

namespace zep {

struct TLocale {
    char16_t DecimalSeparator;
    char16_t ThousandSeparator;         // always differs from the decimal separator
    std::array<Text, 7> ShortDayNames;  // Sunday first
    std::array<Text, 12> ShortMonthNames;
    std::array<Text, 12> LongMonthNames;
    std::string ShortDateFormat;  // for FormatTime
};

// The locale of that name; "" is the one that the environment names. One that is not installed reads as "C".
TLocale LoadLocale(const char* name);

// The environment's locale, as it was at the first call.
const TLocale& UserLocale();

// A locale whose case and transliteration tables cover all of Unicode, whatever the user's is.
locale_t UnicodeLocale();

}  // namespace zep
