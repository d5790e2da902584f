#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zep {

// A TCP client that never waits for the network. Its events come from the message loop, and network errors are
// among them: they raise neither an exception nor a signal.
class TClientSocket {
public:
    TClientSocket() = default;
    TClientSocket(const TClientSocket&) = delete;
    TClientSocket& operator=(const TClientSocket&) = delete;
    ~TClientSocket();

    // Closes the socket and starts to connect. An attempt at the same server that is still under way goes on
    // instead, or a slow one would never get through to a caller who keeps trying.
    void Open(const std::string& host, std::uint16_t port);

    // Fires OnDisconnect when the socket was active.
    void Close();

    // True from OnConnect to OnDisconnect or OnError.
    bool Active() const { return FActive; }

    // Does nothing unless the socket is active.
    void SendText(std::string_view text);

    std::function<void()> OnConnect;
    std::function<void(const std::string& chunk)> OnRead;  // of all that came since the last turn, the latest
    std::function<void()> OnDisconnect;
    std::function<void()> OnError;

private:
    struct TAttempt;

    void Notify(TAttempt& attempt);
    void Abandon();

    std::shared_ptr<TAttempt> FAttempt;
    bool FActive = false;
};

}  // namespace zep
