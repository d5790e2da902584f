#include "platform/socket_link.h"

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <utility>

#include "platform/errors.h"
#include "platform/scope_exit.h"

namespace zep {
namespace {

constexpr std::size_t kLargestChunk = 8 << 10;
constexpr std::chrono::milliseconds kForEver{-1};
constexpr std::chrono::milliseconds kLongestConnect{5000};  // for each of a host's addresses
constexpr std::chrono::milliseconds kLongestSendStall{1000};

using TAddresses = std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)>;

TAddresses LookUp(const std::string& host, std::uint16_t port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* first = nullptr;
    const bool found = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first) == 0;
    return {found ? first : nullptr, ::freeaddrinfo};
}

bool HasPendingError(int socket) {
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0;
}

}  // namespace

TSocketLink::TSocketLink() : FAbandoned(::eventfd(0, EFD_CLOEXEC)) {
    if (const int error = errno; FAbandoned < 0) {
        throw ESystemError("Verbindung kann nicht geöffnet werden (" + SystemErrorMessage(error) + ")", error);
    }
}

TSocketLink::~TSocketLink() {
    ::close(FAbandoned);
    if (FSocket >= 0) ::close(FSocket);
}

void TSocketLink::Run(const std::string& host, std::uint16_t port) {
    const TScopeExit end([&] {
        const std::lock_guard lock(FMutex);
        End(true);
    });
    const TAddresses addresses = LookUp(host, port);
    for (const addrinfo* address = addresses.get(); address && !Status().HasEnded; address = address->ai_next) {
        if (Connect(*address)) break;
    }
    while (FSocket >= 0 && Await(FSocket, POLLIN, kForEver)) {
        const std::lock_guard lock(FMutex);
        ReadChunk();
        if (!IsUp()) break;
    }
}

void TSocketLink::Abandon() {
    const std::lock_guard lock(FMutex);
    End(false);
    ::eventfd_write(FAbandoned, 1);
}

TSocketLink::TStatus TSocketLink::Status() {
    const std::lock_guard lock(FMutex);
    ReadChunk();  // what has arrived counts, whether or not the link's thread has woken up yet
    return FStatus;
}

std::string TSocketLink::TakeChunk() {
    const std::lock_guard lock(FMutex);
    return std::exchange(FChunk, {});
}

void TSocketLink::Send(std::string_view bytes) {
    std::unique_lock lock(FMutex);
    while (IsUp() && !bytes.empty()) {
        const ssize_t count = ::send(FSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count >= 0) {
            bytes.remove_prefix(count);
            continue;
        }
        const bool isFull = errno == EAGAIN;
        lock.unlock();  // the peer may be waiting for us to read
        const bool hasRoom = isFull && Await(FSocket, POLLOUT, kLongestSendStall);
        lock.lock();
        if (!hasRoom) End(true);
    }
}

bool TSocketLink::Connect(const addrinfo& address) {
    const int socket = ::socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    const bool started = ::connect(socket, address.ai_addr, address.ai_addrlen) == 0 || errno == EINPROGRESS;
    if (!started || !Await(socket, POLLOUT, kLongestConnect) || HasPendingError(socket)) {
        ::close(socket);
        return false;
    }
    const std::lock_guard lock(FMutex);
    FSocket = socket;
    FStatus.WasConnected = true;
    return true;
}

bool TSocketLink::Await(int socket, short event, std::chrono::milliseconds limit) const {
    pollfd watched[] = {{FAbandoned, POLLIN, 0}, {socket, event, 0}};
    for (;;) {
        const int ready = ::poll(watched, std::size(watched), static_cast<int>(limit.count()));
        if (ready >= 0 || errno != EINTR) return ready > 0 && watched[0].revents == 0;
    }
}

void TSocketLink::ReadChunk() {
    if (!IsUp()) return;
    std::array<char, kLargestChunk> buffer;
    const ssize_t count = ::recv(FSocket, buffer.data(), buffer.size(), 0);
    if (count > 0) {
        FChunk.assign(buffer.data(), count);
    } else if (count == 0 || errno != EAGAIN) {
        End(count < 0);
    }
}

void TSocketLink::End(bool failed) {
    if (std::exchange(FStatus.HasEnded, true)) return;
    FStatus.HasFailed = failed;
    // Not close: the other thread may be waiting on the handle.
    if (FSocket >= 0) ::shutdown(FSocket, SHUT_RDWR);
}

}  // namespace zep
