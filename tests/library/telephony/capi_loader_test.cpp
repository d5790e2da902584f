#include "library/telephony/capi_loader.h"

#include <cstdlib>
#include <iostream>

#include "library/telephony/call_monitor.h"
#include "platform/message_loop.h"
#include "tests/library/telephony/driver_fixture.h"
#include "tests/support/eventually.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

// Starts a monitor, waits for the driver's confirmation, unloads, and tells how it went.
[[noreturn]] void ReportLoading() {
    TCapiAnrufMonitor monitor;
    int stateChanges = 0;
    monitor.OnStateChange = [&](bool, bool) { ++stateChanges; };
    if (monitor.Start(1, 10)) {
        const bool confirmed = Eventually([&] {
            RunPendingMessages();
            return stateChanges == 2;
        });
        if (!confirmed || UnloadCapiDll()) std::abort();
    }
    monitor.Stop();
    std::cerr << std::hex << monitor.Error() << ' ' << monitor.ErrorString();
    std::cerr << " | " << UnloadCapiDll() << ' ' << static_cast<int>(CapiLoadState());
    std::_Exit(0);
}

// The search path is read when a process starts, so each case gets a process of its own.
void ExpectLoading(const std::string& searchPath, const std::string& report) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TEnvironmentScope path("LD_LIBRARY_PATH", searchPath);
    EXPECT_EXIT(ReportLoading(), testing::ExitedWithCode(0), testing::Eq(report));
}

constexpr const char* kListening = "0 OK | 1 1";
constexpr const char* kNotInstalled = "9003 CAPI 2.0 (32 Bit) nicht installiert. | 1 1";

TEST(CapiLoader, FindsTheDriverOnTheSearchPath) { ExpectLoading(DriverFolder("capi_driver"), kListening); }

TEST(CapiLoader, FallsBackOnTheSystemsLibrary) { ExpectLoading(DriverFolder("system_capi_driver"), kListening); }

TEST(CapiLoader, DriverThatLacksAnEntryPointIsNotInstalled) {
    ExpectLoading(DriverFolder("incomplete_capi_driver"), kNotInstalled);
}

TEST(CapiLoader, DriverWithoutACardIsNotInstalled) {
    const TEnvironmentScope noCard("SCRIPTED_DRIVER_WITHOUT_CARD", "1");
    ExpectLoading(DriverFolder("capi_driver"), kNotInstalled);
}

TEST(CapiLoader, MissingDriverIsNamed) {
    ExpectLoading(DriverFolder("no_capi_driver"), "9002 Datei \"CAPI2032.DLL\" nicht gefunden. | 0 2");
}

}  // namespace
}  // namespace zep
