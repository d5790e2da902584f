#pragma once

#include "platform/user_locale.h"

namespace zep {

// The host's rate of value-added tax in per cent, or 16 where it names none. A rate that cannot be read or is no
// number is an error: a guess would put wrong amounts into the books.
double ReadVatRate(const TLocale& locale);

}  // namespace zep
