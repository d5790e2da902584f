#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

struct addrinfo;

namespace zep {

// One TCP connection from the name lookup to its end, shared by the thread that runs it and the one that uses it.
//
// It reads as soon as data arrives, since the system would join what piles up, and keeps only the latest chunk.
class TSocketLink {
public:
    struct TStatus {
        bool WasConnected = false;
        bool HasEnded = false;
        bool HasFailed = false;  // it has ended, and not by the peer's orderly close
    };

    TSocketLink();
    TSocketLink(const TSocketLink&) = delete;
    TSocketLink& operator=(const TSocketLink&) = delete;
    ~TSocketLink();

    // Returns when the link has ended or was abandoned. Only the lookup cannot be cut short.
    void Run(const std::string& host, std::uint16_t port);
    void Abandon();

    TStatus Status();

    // The latest chunk that nobody has taken yet, or nothing.
    std::string TakeChunk();

    // Does nothing without a connection. A peer that does not take all of the bytes in time ends the link.
    void Send(std::string_view bytes);

private:
    bool Connect(const addrinfo& address);
    bool Await(int socket, short event, std::chrono::milliseconds limit) const;

    // These three need the lock.
    bool IsUp() const { return FStatus.WasConnected && !FStatus.HasEnded; }
    void ReadChunk();
    void End(bool failed);

    const int FAbandoned;  // an event that cuts every wait short
    std::mutex FMutex;
    int FSocket = -1;
    TStatus FStatus;
    std::string FChunk;
};

}  // namespace zep
