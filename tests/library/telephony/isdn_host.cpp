// A host that ends as soon as the library has answered a message of the scripted driver. Without a parameter it polls,
// and an unknown message comes first; with one, it only opens a dialog that nobody closes.
#include <cstdlib>
#include <thread>

#include "library/include/kvr32d.h"
#include "tests/library/telephony/scripted_driver.h"
#include "tests/support/eventually.h"

using namespace zep;
using namespace std::string_view_literals;

namespace {

constexpr auto kFacilityInd = "\x0c\0\x07\0\x80\x82\0\0\x01\x01\0\0"sv;
constexpr auto kInfoInd = "\x0f\0\x07\0\x08\x82\0\0\x01\x01\0\0\0\0\0"sv;

void Queue(std::string_view message) {
    TScriptedDriver& driver = *ScriptedDriver();
    const std::lock_guard lock(driver.Mutex);
    driver.Queues[driver.LastApplId].emplace_back(AsBytes(message).begin(), AsBytes(message).end());
    driver.Changed.notify_all();
}

bool IsAnswered() {
    const std::lock_guard lock(ScriptedDriver()->Mutex);
    return ScriptedDriver()->Script.Sent.size() > 1;  // the first is the LISTEN_REQ
}

}  // namespace

int main(int argc, char** /*argv*/) {
    const bool polls = argc == 1;
    KVR_INITCAPI(0);
    if (polls) Queue(kFacilityInd);
    Queue(kInfoInd);
    if (polls) {
        char notice[KVR_NOTICE_SIZE];
        return Eventually([&] { return KVR_CAPIGET(notice) == 0 && IsAnswered(); }) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    std::thread([] { std::_Exit(Eventually(IsAnswered) ? EXIT_SUCCESS : EXIT_FAILURE); }).detach();
    KVR_HELLO();
    std::_Exit(EXIT_FAILURE);  // an orderly exit would send a message too
}
