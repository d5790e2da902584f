#pragma once

namespace zep {

// Whether the X server that DISPLAY names takes a connection.
bool CanReachXServer();

}  // namespace zep
