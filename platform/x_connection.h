// A connection to the X server for one piece of work, with the few questions that we ask of windows. A window that
// does not exist is no error: its answers are empty.
#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zep {

class TXConnection {
public:
    using TNumbers = std::vector<std::uint32_t>;

    // Raises ESystemError without a display.
    TXConnection();
    TXConnection(const TXConnection&) = delete;
    TXConnection& operator=(const TXConnection&) = delete;

    // Returns when the server has taken all requests.
    ~TXConnection();

    xcb_window_t Root() const { return FRoot; }
    xcb_atom_t Atom(std::string_view name) const;

    bool Exists(xcb_window_t window) const;
    bool IsMapped(xcb_window_t window) const;
    xcb_window_t Parent(xcb_window_t window) const;
    TNumbers Children(xcb_window_t window) const;  // from the bottom up

    std::string Property(xcb_window_t window, std::string_view name) const;
    TNumbers Numbers(xcb_window_t window, std::string_view property) const;
    std::uint32_t Number(xcb_window_t window, std::string_view property) const;  // the first, or 0

    void Map(xcb_window_t window) const;

    // Unmaps the window, and has the window manager let go of it even when it is minimised.
    void Withdraw(xcb_window_t window) const;

    void AskWindowManager(xcb_window_t window, std::string_view request, std::array<std::uint32_t, 5> data) const;

private:
    template <class TEvent>
    void SendToWindowManager(const TEvent& event) const;

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> FConnection{nullptr, xcb_disconnect};
    xcb_window_t FRoot = XCB_NONE;
};

}  // namespace zep
