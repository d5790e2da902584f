#include "platform/capi_driver.h"

#include <dlfcn.h>
#include <sys/time.h>

#include <algorithm>
#include <cstdarg>
#include <initializer_list>

namespace zep {
namespace {

// The system's library does not wake a waiting thread when its registration is released.
constexpr timeval kLongestSystemWait{.tv_sec = 1, .tv_usec = 0};

void* OpenModule(const char* name) { return ::dlopen(name, RTLD_NOW | RTLD_LOCAL); }

template <class TSignature>
bool Resolve(void* module, const char* name, std::function<TSignature>& entryPoint) {
    entryPoint = reinterpret_cast<TSignature*>(::dlsym(module, name));
    return entryPoint != nullptr;
}

bool HasAll(void* module, std::initializer_list<const char*> names) {
    return std::ranges::all_of(names, [&](const char* name) { return ::dlsym(module, name) != nullptr; });
}

// Left to itself, the system's library traces its search for a card on the host's terminal.
void SilenceTrace(void* module) {
    using TPrint = int(const char* file, int line, const char* function, const char* format, va_list);
    std::function<void(TPrint*)> setPrint;
    if (Resolve(module, "register_dbg_vprintf", setPrint)) {
        setPrint([](const char*, int, const char*, const char*, va_list) { return 0; });
    }
}

}  // namespace

std::unique_ptr<TCapiDriver> TCapiDriver::Load() {
    auto driver = std::make_unique<TCapiDriver>();
    void* module = OpenModule("CAPI2032.DLL");
    driver->FIsSystemLibrary = module == nullptr;
    if (!module) module = OpenModule("libcapi20.so.3");
    if (!module) return nullptr;
    if (driver->FIsSystemLibrary) SilenceTrace(module);
    driver->FModule.reset(module, ::dlclose);
    return driver;
}

bool TCapiDriver::ResolveIfInstalled() {
    std::function<std::uint32_t()> installed;
    if (!Resolve(FModule.get(), FIsSystemLibrary ? "capi20_isinstalled" : "CAPI_INSTALLED", installed)) return false;
    return installed() == 0 && (FIsSystemLibrary ? ResolveSystemFunctions() : ResolveEntryPoints());
}

bool TCapiDriver::ResolveEntryPoints() {
    void* const module = FModule.get();
    return HasAll(module,
                  {"CAPI_GET_MANUFACTURER", "CAPI_GET_SERIAL_NUMBER", "CAPI_GET_VERSION", "CAPI_GET_PROFILE"}) &&
           Resolve(module, "CAPI_REGISTER", Register) && Resolve(module, "CAPI_RELEASE", Release) &&
           Resolve(module, "CAPI_PUT_MESSAGE", PutMessage) && Resolve(module, "CAPI_GET_MESSAGE", GetMessage) &&
           Resolve(module, "CAPI_WAIT_FOR_SIGNAL", WaitForSignal);
}

bool TCapiDriver::ResolveSystemFunctions() {
    void* const module = FModule.get();
    std::function<std::uint32_t(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t*)> registerApplication;
    std::function<std::uint32_t(std::uint32_t, timeval*)> waitForMessage;
    const bool isComplete =
        HasAll(module,
               {"capi20_get_manufacturer", "capi20_get_serial_number", "capi20_get_version", "capi20_get_profile"}) &&
        Resolve(module, "capi20_register", registerApplication) && Resolve(module, "capi20_release", Release) &&
        Resolve(module, "capi20_put_message", PutMessage) && Resolve(module, "capi20_get_message", GetMessage) &&
        Resolve(module, "capi20_waitformessage", waitForMessage);

    Register = [registerApplication](std::uint32_t /*messageBufferSize*/, auto... rest) {
        return registerApplication(rest...);
    };
    WaitForSignal = [waitForMessage](std::uint32_t applId) {
        timeval limit = kLongestSystemWait;
        return waitForMessage(applId, &limit);
    };
    return isComplete;
}

}  // namespace zep
