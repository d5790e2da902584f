#pragma once

#include <ostream>

#include "library/calc/dates.h"
#include "platform/user_locale.h"

namespace zep {

inline TLocale German() { return LoadLocale("de_DE.UTF-8"); }
inline TLocale English() { return LoadLocale("en_US.UTF-8"); }

inline void PrintTo(const TDate& date, std::ostream* out) { *out << date.Year << '-' << date.Month << '-' << date.Day; }

}  // namespace zep
