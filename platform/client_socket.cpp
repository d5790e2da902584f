#include "platform/client_socket.h"

#include <utility>

#include "platform/message_loop.h"
#include "platform/socket_link.h"
#include "platform/thread.h"

namespace zep {
namespace {

// An abandoned link ends at once, unless it is looking up a name; then it is left to end by itself.
constexpr std::chrono::milliseconds kLongestWaitForLink{20};

}  // namespace

struct TClientSocket::TAttempt final : IMessageSource {
    TAttempt(TClientSocket& owner, std::string host, std::uint16_t port)
        : Owner(owner), Host(std::move(host)), Port(port) {}

    void Dispatch() override { Owner.Notify(*this); }

    TClientSocket& Owner;
    const std::string Host;
    const std::uint16_t Port;
    const std::shared_ptr<TSocketLink> Link = std::make_shared<TSocketLink>();
    const TThread Thread{[link = Link, host = Host, port = Port] { link->Run(host, port); }};
};

TClientSocket::~TClientSocket() { Abandon(); }

void TClientSocket::Open(const std::string& host, std::uint16_t port) {
    const bool isUnderWay = FAttempt && !FActive && !FAttempt->Link->Status().HasEnded;
    if (isUnderWay && FAttempt->Host == host && FAttempt->Port == port) return;
    Close();
    FAttempt = std::make_shared<TAttempt>(*this, host, port);
    AddMessageSource(FAttempt);
}

void TClientSocket::Close() {
    const bool wasActive = FActive;
    Abandon();
    if (wasActive && OnDisconnect) OnDisconnect();
}

void TClientSocket::SendText(std::string_view text) {
    if (FActive) FAttempt->Link->Send(text);
}

void TClientSocket::Notify(TAttempt& attempt) {
    const TSocketLink::TStatus status = attempt.Link->Status();
    const bool isNew = status.WasConnected && !FActive;
    if (isNew) {
        FActive = true;
        if (OnConnect) OnConnect();
    }
    if (const std::string chunk = attempt.Link->TakeChunk(); !chunk.empty() && OnRead) OnRead(chunk);

    // The end of a new connection waits for the next turn, so that even the shortest is seen to be active.
    const bool wasClosedByHandler = FAttempt.get() != &attempt;
    if (!status.HasEnded || isNew || wasClosedByHandler) return;
    Abandon();
    if (const auto& event = status.HasFailed ? OnError : OnDisconnect) event();
}

void TClientSocket::Abandon() {
    FActive = false;
    if (const auto attempt = std::exchange(FAttempt, nullptr)) {
        attempt->Link->Abandon();
        attempt->Thread.WaitFor(kLongestWaitForLink);
    }
}

}  // namespace zep
