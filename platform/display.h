#pragma once

struct xcb_connection_t;

namespace zep {

// Whether the X server that DISPLAY names takes a connection.
bool CanReachXServer();

// False once the server has gone away, even before the connection has noticed.
bool IsStillConnected(xcb_connection_t* connection);

}  // namespace zep
