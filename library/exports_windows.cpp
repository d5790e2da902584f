// The exports that deal with the windows on the desktop.
#include <array>

#include "library/boundary.h"
#include "library/include/kvr32d.h"
#include "platform/desktop_windows.h"
#include "platform/process.h"

using namespace zep;

namespace {

constexpr std::int32_t kHelpQuit = 2;

struct TShowCommand {
    TWindowState State;
    bool Activates;
};

// By the numbers of KVR_SHOWWINDOW.
constexpr std::array<TShowCommand, 12> kShowCommands = {{
    {TWindowState::Hidden, false},
    {TWindowState::Normal, true},
    {TWindowState::Minimized, false},
    {TWindowState::Maximized, true},
    {TWindowState::Normal, false},
    {TWindowState::Shown, true},
    {TWindowState::Minimized, false},
    {TWindowState::Minimized, false},
    {TWindowState::Shown, false},
    {TWindowState::Restored, true},
    {TWindowState::Normal, true},
    {TWindowState::Minimized, false},
}};

}  // namespace

KVR_HWND KVR_FINDWINDOW(const char* className) {
    return Guarded<KVR_HWND>(kNoWindow, [&] { return FindWindowOfClass(HostText(className)); });
}

int32_t KVR_ISWINDOW(KVR_HWND window) {
    return Guarded(0, [&] { return WindowExists(window); });
}

int32_t KVR_GETWNDTEXT(KVR_HWND window, char* buffer) {
    return Guarded(buffer ? kDone : kFailed, [&] {
        const THostBuffer title(buffer, KVR_TITLE_SIZE);
        title.Put("");
        title.Put(WindowTitle(window));
        return kDone;
    });
}

KVR_HWND KVR_GETFOCUS() { return Guarded<KVR_HWND>(kNoWindow, ForegroundWindow); }

KVR_HWND KVR_GETACTIVEWINDOW() {
    return Guarded<KVR_HWND>(kNoWindow, [] {
        const TWindowId window = ForegroundWindow();
        return IsOwnWindow(window) ? window : kNoWindow;
    });
}

int32_t KVR_SETFOCUS(KVR_HWND window) {
    return Guarded(kDone, [&] {
        BringToForeground(window);
        return kDone;
    });
}

int32_t KVR_SHOWWINDOW(KVR_HWND window, int32_t command) {
    return Guarded(0, [&] {
        const TShowCommand wanted = kShowCommands.at(command);
        const bool wasHidden = IsWindowHidden(window);
        SetWindowState(window, wanted.State);
        if (wanted.Activates) BringToForeground(window);
        return !wasHidden;
    });
}

KVR_HWND KVR_GETWINDOW(KVR_HWND window, int32_t command) {
    return Guarded<KVR_HWND>(kNoWindow, [&] { return RelatedWindow(window, TWindowRelation{command}); });
}

int32_t KVR_WINHELP(KVR_HWND /*window*/, const char* file, int32_t command, int32_t /*data*/) {
    return Guarded(kDone, [&] {
        if (command != kHelpQuit) OpenInDesktopViewer(HostText(file));
        return kDone;
    });
}
