// The running process's own command line; in the library, that is the host's.
#pragma once

#include <cstddef>

#include "platform/text.h"

namespace zep {

// The absolute path of the running program.
Text ProgramFile();

// Parameters count from 1; 0 is ProgramFile, and a missing one is empty.
Text Parameter(std::size_t index);

}  // namespace zep
