// The exports that watch for calls, on an ISDN line or through a server, and the one that dials.
#include <optional>
#include <string>
#include <utility>

#include "library/boundary.h"
#include "library/dialog_scope.h"
#include "library/include/kvr32d.h"
#include "library/state.h"
#include "library/telephony/capi_loader.h"
#include "library/telephony/tone_dialling.h"
#include "platform/message_loop.h"
#include "platform/scope_exit.h"
#include "ui/message_box.h"

using namespace zep;

namespace {

constexpr std::uint32_t kController = 1;
constexpr std::int32_t kRejectTimeOut = 10;

void ShowNotice(const std::string& text) {
    const TDialogScope dialogs;
    ShowMessage(FromUtf8(text));
}

// Exit clears up in the reverse order of creation, so the driver's own objects would go before our state does.
// Called once the driver is loaded, this gets in ahead of them.
void EndMonitorAtExit() {
    static const TScopeExit atExit([] {
        Library().MyCapi.Stop();
        UnloadCapiDll();
    });
}

// For the host a text ends at its first zero, and the length has to agree.
std::int32_t PutNotice(const THostBuffer& buffer, std::string_view notice) {
    return buffer.Put(notice.substr(0, notice.find('\0')));
}

}  // namespace

int32_t KVR_INITCAPI(int32_t /*unused*/) {
    return Guarded(kDone, [] {
        ShowCapiNotice = ShowNotice;
        RunPendingMessages();  // a call that was offered to the old registration is still reported
        Library().MyCapi.Start(kController, kRejectTimeOut);
        EndMonitorAtExit();
        return kDone;
    });
}

int32_t KVR_CAPIGET(char* buffer) {
    return Guarded(0, [&] {
        const THostBuffer result(buffer, KVR_NOTICE_SIZE);
        RunPendingMessages();
        return PutNotice(result, std::exchange(Library().MyCapi.CallText, {}));
    });
}

int32_t KVR_CONNECTTOISDNTONET(const char* host) {
    return Guarded(kFailed, [&] {
        const std::string name(HostBytes(host));
        RunPendingMessages();  // a notice that came over the old connection is still handed out
        return Library().MyNetClient.Connect(name) ? kDone : kFailed;
    });
}

int32_t KVR_NETMONMSNS(const char* list) {
    return Guarded(0, [&] {
        std::string& filter = Library().MyNetClient.MsnFilter;
        filter = HostBytes(list);
        return static_cast<std::int32_t>(filter.size());
    });
}

int32_t KVR_NETMONGET(char* buffer, KVR_HWND /*hostWindow*/) {
    return Guarded(KVR_NO_SERVER, [&] {
        const THostBuffer result(buffer, KVR_NOTICE_SIZE);
        result.Put("");
        const std::optional<std::string> notice = Library().MyNetClient.Get();
        return notice ? PutNotice(result, *notice) : KVR_NO_SERVER;
    });
}

int32_t KVR_NETMONPUT(const char* text) {
    return Guarded(kDone, [&] {
        Library().MyNetClient.Put(HostBytes(text));
        return kDone;
    });
}

int32_t KVR_CALLBYSOUND(const char* number, int32_t amplitude) {
    return Guarded(kDone, [&] {
        PlayDtmfNumber(HostBytes(number), amplitude);
        return kDone;
    });
}
