#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/client_socket.h"

namespace zep {

// The client of a call-monitor server, which sends its notices as texts without any framing. Each chunk that arrives
// counts as one notice and replaces the one that is waiting. Once a server is known, Get and Put restore a lost
// connection. All three operations turn the message loop.
class TMyNetClient {
public:
    TMyNetClient();

    // Waits for about a tenth of a second. An attempt that takes longer gives false, but goes on.
    bool Connect(const std::string& host);

    // Hands out the waiting notice: an empty text when there is none or MsnFilter drops it, and nothing at all when
    // no server can be reached.
    std::optional<std::string> Get();

    // Sends exactly these bytes, if it can.
    void Put(std::string_view text);

    // The called numbers whose notices are wanted; empty, or with a '*' anywhere, for all.
    std::string MsnFilter = "*";

private:
    bool Reconnect();
    void ClientRead(const std::string& chunk) { FNetText = chunk; }
    void ClientConnect() { FIsConnected = true; }
    void ClientDisconnect() { FIsConnected = false; }
    void ClientError() { FIsConnected = false; }

    std::string FHostName;  // empty while no server is known
    std::string FNetText;
    bool FIsConnected = false;
    bool FNetConnecting = false;
    TClientSocket FSocket;
};

// Whether a notice passes a list of called numbers. Hosts rely on this being a plain substring test: "234" passes
// the list "1234,5678".
bool PassesMsnFilter(std::string_view notice, std::string_view msnFilter);

}  // namespace zep
