#include "tests/library/telephony/scripted_driver.h"

#include <sys/time.h>

#include <cstdlib>
#include <utility>

using namespace zep;
using std::uint32_t;

namespace {

constexpr uint32_t kNotInstalled = 0x1009;
constexpr uint32_t kIllegalApplication = 0x1101;
constexpr uint32_t kQueueEmpty = 0x1104;
constexpr std::string_view kListenReq = "\x05\x80";
constexpr std::string_view kListenConf{"\x0e\0\x07\0\x05\x81\0\0\x01\0\0\0\0\0", 14};

// Destroyed at exit like any driver's objects, so the sanitizer notices a library that comes too late.
TScriptedDriver Driver;

// Holds the lock, and tells the test about whatever has changed.
struct TCall {
    ~TCall() { Driver.Changed.notify_all(); }
    std::unique_lock<std::mutex> Lock{Driver.Mutex};
};

}  // namespace

#pragma GCC visibility push(default)
extern "C" {

TScriptedDriver* zep::ScriptedDriver() { return &Driver; }

uint32_t CAPI_INSTALLED() { return std::getenv("SCRIPTED_DRIVER_WITHOUT_CARD") ? kNotInstalled : 0; }

uint32_t CAPI_REGISTER(uint32_t bufferSize, uint32_t connections, uint32_t blocks, uint32_t blockSize, uint32_t* id) {
    const TCall call;
    Driver.Script.RegisteredWith = {bufferSize, connections, blocks, blockSize};
    if (Driver.Script.RegisterResult != 0) return Driver.Script.RegisterResult;
    *id = Driver.LastApplId += 0x10000;
    Driver.Queues[*id] = {};
    Driver.Script.IsHandingOver = false;
    return 0;
}

uint32_t CAPI_RELEASE(uint32_t id) {
    const TCall call;
    ++Driver.Script.Releases;
    return Driver.Queues.erase(id) > 0 ? 0 : kIllegalApplication;
}

uint32_t CAPI_PUT_MESSAGE(uint32_t id, const std::byte* message) {
    const TCall call;
    if (!Driver.Queues.contains(id)) return kIllegalApplication;
    if (Driver.Script.NextPutResult != 0) return std::exchange(Driver.Script.NextPutResult, 0);
    const TBytes& sent = Driver.Script.Sent.emplace_back(message, message + LoadLittleEndian<std::uint16_t>(message));
    if (AsChars(sent).substr(4, 2) == kListenReq) {
        Driver.Queues[id].emplace_back(AsBytes(kListenConf).begin(), AsBytes(kListenConf).end());
    }
    return 0;
}

uint32_t CAPI_GET_MESSAGE(uint32_t id, std::byte** message) {
    const TCall call;
    if (!Driver.Queues.contains(id)) return kIllegalApplication;
    std::deque<TBytes>& queue = Driver.Queues[id];
    Driver.Script.IsHandingOver = !queue.empty();
    if (queue.empty()) return kQueueEmpty;
    Driver.Fetched = TBytes(queue.front());  // frees the one before, and has not a byte to spare
    queue.pop_front();
    *message = Driver.Fetched.data();
    return 0;
}

uint32_t CAPI_WAIT_FOR_SIGNAL(uint32_t id) {
    TCall call;
    ++Driver.Script.Waits;
    Driver.Changed.notify_all();
    Driver.Changed.wait(call.Lock, [&] {
        if (Driver.Script.Hangs) return false;
        return Driver.Script.WaitResult != 0 || !Driver.Queues.contains(id) || !Driver.Queues[id].empty();
    });
    return Driver.Script.WaitResult;
}

// These must be there, and are never called.
void CAPI_GET_MANUFACTURER() { std::abort(); }
[[gnu::alias("CAPI_GET_MANUFACTURER")]] void CAPI_GET_SERIAL_NUMBER();
[[gnu::alias("CAPI_GET_MANUFACTURER")]] void CAPI_GET_VERSION();
#ifndef WITHOUT_GET_PROFILE
[[gnu::alias("CAPI_GET_MANUFACTURER")]] void CAPI_GET_PROFILE();
#endif

// The same as the system's library offers it.
uint32_t capi20_register(uint32_t connections, uint32_t blocks, uint32_t blockSize, uint32_t* id) {
    return CAPI_REGISTER(0, connections, blocks, blockSize, id);
}
uint32_t capi20_waitformessage(uint32_t id, timeval* /*limit*/) { return CAPI_WAIT_FOR_SIGNAL(id); }
[[gnu::alias("CAPI_INSTALLED")]] uint32_t capi20_isinstalled();
[[gnu::alias("CAPI_RELEASE")]] uint32_t capi20_release(uint32_t);
[[gnu::alias("CAPI_PUT_MESSAGE")]] uint32_t capi20_put_message(uint32_t, const std::byte*);
[[gnu::alias("CAPI_GET_MESSAGE")]] uint32_t capi20_get_message(uint32_t, std::byte**);
[[gnu::alias("CAPI_GET_MANUFACTURER")]] void capi20_get_manufacturer();
[[gnu::alias("CAPI_GET_MANUFACTURER")]] void capi20_get_serial_number();
[[gnu::alias("CAPI_GET_MANUFACTURER")]] void capi20_get_version();
[[gnu::alias("CAPI_GET_MANUFACTURER")]] void capi20_get_profile();
}
#pragma GCC visibility pop
