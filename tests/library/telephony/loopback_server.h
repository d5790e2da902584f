#pragma once

#include <string>
#include <string_view>

namespace zep {

// A call-monitor server for a client in the same process. The port is fixed, so it takes a loopback address of its own.
class TLoopbackServer {
public:
    TLoopbackServer();
    TLoopbackServer(const TLoopbackServer&) = delete;
    TLoopbackServer& operator=(const TLoopbackServer&) = delete;
    ~TLoopbackServer();

    const char* Address() const { return FAddress.c_str(); }

    // Connections are refused until then.
    void Listen() const;

    // Turns to the next connection that is waiting, if there is one.
    bool Accept();

    // Returns when the client has read it all.
    void Send(std::string_view bytes) const;
    std::string Receive(std::size_t size) const;

    // Resets the connection, as a server that has crashed would.
    void Vanish();
    void HangUp();

private:
    std::string FAddress;
    int FListener;
    int FConnection = -1;
};

}  // namespace zep
