#include "library/telephony/net_client.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>

#include "platform/message_loop.h"
#include "platform/scope_exit.h"

namespace zep {
namespace {

constexpr std::uint16_t kServerPort = 1024;
constexpr int kConnectWaits = 11;
constexpr std::chrono::milliseconds kConnectWait{10};

constexpr std::string_view kCalledNumberLabel = "an:";
constexpr std::size_t kUnlabelledNumberStart = 2;
constexpr std::size_t kLongestCalledNumber = 100;

std::string_view CalledNumberOf(std::string_view notice) {
    const std::size_t label = notice.find(kCalledNumberLabel);
    const std::size_t start =
        label == std::string_view::npos ? kUnlabelledNumberStart : label + kCalledNumberLabel.size();
    return notice.substr(std::min(start, notice.size()), kLongestCalledNumber);
}

}  // namespace

TMyNetClient::TMyNetClient() {
    FSocket.OnRead = [this](const std::string& chunk) { ClientRead(chunk); };
    FSocket.OnConnect = [this] { ClientConnect(); };
    FSocket.OnDisconnect = [this] { ClientDisconnect(); };
    FSocket.OnError = [this] { ClientError(); };
}

bool TMyNetClient::Connect(const std::string& host) {
    // The loop runs other people's handlers, which might come back here.
    if (std::exchange(FNetConnecting, true)) return false;
    const TScopeExit done([&] { FNetConnecting = false; });

    FHostName = host;
    FSocket.Open(host, kServerPort);
    for (int wait = 0; wait < kConnectWaits && !FSocket.Active(); ++wait) {
        std::this_thread::sleep_for(kConnectWait);
        RunPendingMessages();
    }
    return FSocket.Active();
}

std::optional<std::string> TMyNetClient::Get() {
    const bool isConnected = Reconnect();
    if (FHostName.empty()) FNetText.clear();
    if (!isConnected) return std::nullopt;
    const std::string notice = std::exchange(FNetText, {});
    return PassesMsnFilter(notice, MsnFilter) ? notice : "";
}

void TMyNetClient::Put(std::string_view text) {
    Reconnect();
    FSocket.SendText(text);
}

// Gives whether there is a connection now.
bool TMyNetClient::Reconnect() {
    RunPendingMessages();
    return !FHostName.empty() && (FIsConnected || Connect(FHostName));
}

bool PassesMsnFilter(std::string_view notice, std::string_view msnFilter) {
    if (msnFilter.empty() || msnFilter.find('*') != std::string_view::npos) return true;
    const std::string_view number = CalledNumberOf(notice);
    return !number.empty() && msnFilter.find(number) != std::string_view::npos;
}

}  // namespace zep
