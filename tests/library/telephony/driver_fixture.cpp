#include "tests/library/telephony/driver_fixture.h"

#include <dlfcn.h>

#include <chrono>
#include <stdexcept>
#include <utility>

#include "platform/message_loop.h"
#include "platform/text.h"
#include "tests/support/programs.h"

namespace zep {
namespace {

TScriptedDriver& LoadScriptedDriver() {
    void* module = ::dlopen((DriverFolder("capi_driver") / "CAPI2032.DLL").c_str(), RTLD_NOW);
    if (!module) throw std::runtime_error(::dlerror());
    return *reinterpret_cast<decltype(&ScriptedDriver)>(::dlsym(module, "ScriptedDriver"))();
}

std::string Word(std::size_t number) { return Format("%02zx%02zx", number % 256, number / 256); }

std::string Struct(const std::string& start, std::string_view digits) {
    const std::size_t length = start.size() / 2 + digits.size();
    return (length < 255 ? Format("%02zx", length) : "ff" + Word(length)) + start + ToHex(AsBytes(digits));
}

}  // namespace

std::string ToHex(std::span<const std::byte> bytes) {
    std::string hex;
    for (const std::byte byte : bytes) hex += Format("%02x", std::to_integer<unsigned>(byte));
    return hex;
}

TBytes FromHex(std::string_view hex) {
    std::string digits(hex);
    std::erase(digits, ' ');
    TBytes bytes(digits.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::byte>(std::stoi(digits.substr(2 * i, 2), nullptr, 16));
    }
    return bytes;
}

std::string Wire(std::string_view hex, int messageNumber) {
    const std::string body = ToHex(FromHex(hex));
    return Word(body.size() / 2 + 6) + Word(kScriptedApplId) + body.substr(0, 4) + Word(messageNumber) + body.substr(4);
}

std::string Offer(std::string_view calling, std::string_view called, const std::string& plci) {
    return Wire("0282" + plci + "1000" + Struct("81", called) + Struct("2183", calling) +
                "00 00 038090a3 00 029181 00");
}

std::filesystem::path DriverFolder(const std::string& target) { return BuildFolder() / "tests/drivers" / target; }

TDriverTest::TDriverTest() : FDriver(LoadScriptedDriver()) {
    ChangeScript([](TScript& script) { script = {}; });
}

TScript TDriverTest::Script() {
    const std::lock_guard lock(FDriver.Mutex);
    return FDriver.Script;
}

void TDriverTest::ChangeScript(const std::function<void(TScript&)>& change) {
    const std::lock_guard lock(FDriver.Mutex);
    change(FDriver.Script);
    FDriver.Changed.notify_all();
}

void TDriverTest::AwaitScript(const std::function<bool(const TScript&)>& condition) {
    std::unique_lock lock(FDriver.Mutex);
    ASSERT_TRUE(FDriver.Changed.wait_for(lock, std::chrono::seconds(30), [&] { return condition(FDriver.Script); }));
}

void TDriverTest::Deliver(const TLines& messages) {
    ChangeScript([&](TScript&) {
        for (const std::string& message : messages) FDriver.Queues.at(FDriver.LastApplId).push_back(FromHex(message));
    });
    AwaitScript([](const TScript& script) { return script.IsHandingOver; });
}

TLines TDriverTest::TakeSent() {
    TLines sent;
    ChangeScript([&](TScript& script) {
        for (const TBytes& message : std::exchange(script.Sent, {})) sent.push_back(ToHex(message));
    });
    return sent;
}

TLines TDriverTest::Receive(const TLines& messages) {
    Deliver(messages);
    RunPendingMessages();
    return TakeSent();
}

}  // namespace zep
