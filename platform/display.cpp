#include "platform/display.h"

#include <poll.h>
#include <xcb/xcb.h>

namespace zep {

bool CanReachXServer() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = IsStillConnected(connection);
    xcb_disconnect(connection);
    return reached;
}

// The connection learns of the server's end only when it next reads, and on a busy machine the thread that reads from
// it may not have run since. The socket is hung up as soon as the server goes.
bool IsStillConnected(xcb_connection_t* connection) {
    if (xcb_connection_has_error(connection) != 0) return false;
    pollfd socket{xcb_get_file_descriptor(connection), POLLRDHUP, 0};
    return ::poll(&socket, 1, 0) <= 0 || (socket.revents & (POLLHUP | POLLRDHUP | POLLERR)) == 0;
}

}  // namespace zep
