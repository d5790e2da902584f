#include "platform/display.h"

#include <xcb/xcb.h>

namespace zep {

bool CanReachXServer() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = IsStillConnected(connection);
    xcb_disconnect(connection);
    return reached;
}

bool IsStillConnected(xcb_connection_t* connection) { return xcb_connection_has_error(connection) == 0; }

}  // namespace zep
