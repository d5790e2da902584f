#pragma once

#include <unistd.h>

namespace zep {

inline bool UserIsRoot() { return ::geteuid() == 0; }

}  // namespace zep
