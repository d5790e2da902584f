#include "tests/library/telephony/loopback_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <utility>

#include "platform/text.h"
#include "tests/support/eventually.h"

namespace zep {
namespace {

constexpr std::uint16_t kPort = 1024;

// The kernel's table has a line for the client's end: "<remote address> <state> <unsent>:<unread>".
bool ClientHasReadAll(const std::string& server) {
    const std::string idle = Format("%08X:%04X 01 00000000:00000000", ::inet_addr(server.c_str()), kPort);
    std::ifstream table("/proc/net/tcp");
    for (std::string line; std::getline(table, line);) {
        if (line.find(idle) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

TLoopbackServer::TLoopbackServer() : FListener(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    std::random_device random;
    EXPECT_TRUE(Eventually([&] {
        FAddress = Format("127.%u.%u.%u", 1 + random() % 254, random() % 256, 1 + random() % 254);
        const sockaddr_in address{AF_INET, htons(kPort), {::inet_addr(Address())}, {}};
        return ::bind(FListener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }));
}

TLoopbackServer::~TLoopbackServer() {
    HangUp();
    ::close(FListener);
}

void TLoopbackServer::Listen() const { ASSERT_EQ(::listen(FListener, SOMAXCONN), 0); }

bool TLoopbackServer::Accept() {
    const int connection = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return false;
    HangUp();
    FConnection = connection;
    return true;
}

void TLoopbackServer::Send(std::string_view bytes) const {
    ASSERT_EQ(::send(FConnection, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    ASSERT_TRUE(Eventually([&] {
        int unacknowledged = 0;
        return ::ioctl(FConnection, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged == 0 &&
               ClientHasReadAll(FAddress);
    }));
}

std::string TLoopbackServer::Receive(std::size_t size) const {
    std::string bytes(size, '\0');
    bytes.resize(std::max<ssize_t>(::recv(FConnection, bytes.data(), size, MSG_WAITALL), 0));
    return bytes;
}

void TLoopbackServer::Vanish() {
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(FConnection, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    HangUp();
}

void TLoopbackServer::HangUp() {
    if (FConnection >= 0) ::close(std::exchange(FConnection, -1));
}

}  // namespace zep
