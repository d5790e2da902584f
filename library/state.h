// All that the library keeps between two calls. It is made when the library is loaded, which opens nothing, and
// ends with the process.
#pragma once

namespace zep {

struct TLibraryState {};

TLibraryState& Library();

}  // namespace zep
