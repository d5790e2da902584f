#include "platform/x_connection.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/display.h"
#include "platform/errors.h"

namespace zep {
namespace {

constexpr std::uint32_t kLongestPropertyInWords = 1 << 16;
constexpr std::size_t kEventSize = 32;  // on the wire, whatever the event's struct has
constexpr std::uint8_t kFormatOfNumbers = 32;

// Waits for the answer to a request, which is null when the server refused it.
template <class TReply, class TCookie>
auto Await(TReply* (*fetch)(xcb_connection_t*, TCookie, xcb_generic_error_t**), xcb_connection_t* connection,
           TCookie cookie) {
    xcb_generic_error_t* error = nullptr;
    std::unique_ptr<TReply, void (*)(void*)> reply(fetch(connection, cookie, &error), std::free);
    std::free(error);
    return reply;
}

auto AttributesOf(xcb_connection_t* connection, xcb_window_t window) {
    return Await(xcb_get_window_attributes_reply, connection, xcb_get_window_attributes(connection, window));
}

auto TreeOf(xcb_connection_t* connection, xcb_window_t window) {
    return Await(xcb_query_tree_reply, connection, xcb_query_tree(connection, window));
}

}  // namespace

TXConnection::TXConnection() {
    int screen = 0;
    FConnection.reset(xcb_connect(nullptr, &screen));
    if (!IsStillConnected(FConnection.get())) throw ESystemError("Es ist keine Anzeige erreichbar");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(FConnection.get()));
    for (; screen > 0; --screen) xcb_screen_next(&screens);
    FRoot = screens.data->root;
}

TXConnection::~TXConnection() {
    // The server may drop what a client sent just before leaving; any answer shows that it has got this far.
    Await(xcb_get_input_focus_reply, FConnection.get(), xcb_get_input_focus(FConnection.get()));
}

xcb_atom_t TXConnection::Atom(std::string_view name) const {
    const auto cookie = xcb_intern_atom(FConnection.get(), false, name.size(), name.data());
    const auto reply = Await(xcb_intern_atom_reply, FConnection.get(), cookie);
    return reply ? reply->atom : xcb_atom_t{XCB_NONE};
}

bool TXConnection::Exists(xcb_window_t window) const { return AttributesOf(FConnection.get(), window) != nullptr; }

bool TXConnection::IsMapped(xcb_window_t window) const {
    const auto attributes = AttributesOf(FConnection.get(), window);
    return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

xcb_window_t TXConnection::Parent(xcb_window_t window) const {
    const auto tree = TreeOf(FConnection.get(), window);
    return tree ? tree->parent : xcb_window_t{XCB_NONE};
}

TXConnection::TNumbers TXConnection::Children(xcb_window_t window) const {
    const auto tree = TreeOf(FConnection.get(), window);
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + tree->children_len};
}

std::string TXConnection::Property(xcb_window_t window, std::string_view name) const {
    const auto cookie = xcb_get_property(FConnection.get(), false, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0,
                                         kLongestPropertyInWords);
    const auto reply = Await(xcb_get_property_reply, FConnection.get(), cookie);
    if (!reply) return {};
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return {bytes, bytes + xcb_get_property_value_length(reply.get())};
}

TXConnection::TNumbers TXConnection::Numbers(xcb_window_t window, std::string_view property) const {
    const std::string bytes = Property(window, property);
    TNumbers numbers(bytes.size() / sizeof(std::uint32_t));
    bytes.copy(reinterpret_cast<char*>(numbers.data()), numbers.size() * sizeof(std::uint32_t));
    return numbers;
}

std::uint32_t TXConnection::Number(xcb_window_t window, std::string_view property) const {
    const TNumbers numbers = Numbers(window, property);
    return numbers.empty() ? 0 : numbers.front();
}

template <class TEvent>
void TXConnection::SendToWindowManager(const TEvent& event) const {
    static_assert(sizeof event <= kEventSize);
    char bytes[kEventSize] = {};
    std::memcpy(bytes, &event, sizeof event);
    xcb_send_event(FConnection.get(), false, FRoot,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, bytes);
}

void TXConnection::Map(xcb_window_t window) const { xcb_map_window(FConnection.get(), window); }

void TXConnection::Withdraw(xcb_window_t window) const {
    xcb_unmap_window(FConnection.get(), window);
    xcb_unmap_notify_event_t event{};
    event.response_type = XCB_UNMAP_NOTIFY;
    event.event = FRoot;
    event.window = window;
    SendToWindowManager(event);
}

void TXConnection::AskWindowManager(xcb_window_t window, std::string_view request,
                                    std::array<std::uint32_t, 5> data) const {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = kFormatOfNumbers;
    event.window = window;
    event.type = Atom(request);
    std::ranges::copy(data, event.data.data32);
    SendToWindowManager(event);
}

}  // namespace zep
