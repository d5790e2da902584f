#include "platform/desktop_windows.h"

#include <unistd.h>

#include <algorithm>

#include "platform/code_page.h"
#include "platform/x_connection.h"

namespace zep {
namespace {

using TWindows = std::vector<TWindowId>;

constexpr unsigned kWesternCodePage = 1252;  // holds Latin-1, which X11's plain strings are in
constexpr std::uint32_t kIconicState = 3;
constexpr std::uint32_t kOnBehalfOfTheUser = 2;  // a request that the guard against focus stealing lets pass

TWindows TopFirst(TWindows windows) {
    std::ranges::reverse(windows);
    return windows;
}

// The window manager wraps the programs' windows in frames, so only its own list has them side by side.
TWindows ManagedWindows(const TXConnection& x) { return TopFirst(x.Numbers(x.Root(), "_NET_CLIENT_LIST_STACKING")); }

TWindows ChildrenOf(const TXConnection& x, TWindowId window) {
    const TWindows managed = window == x.Root() ? ManagedWindows(x) : TWindows();
    return managed.empty() ? TopFirst(x.Children(window)) : managed;
}

TWindowId Sibling(const TXConnection& x, TWindowId window, TWindowRelation relation) {
    TWindows siblings = ManagedWindows(x);
    if (std::ranges::count(siblings, window) == 0) siblings = TopFirst(x.Children(x.Parent(window)));
    const auto self = std::ranges::find(siblings, window);
    if (self == siblings.end()) return kNoWindow;

    switch (relation) {
        case TWindowRelation::TopSibling: return siblings.front();
        case TWindowRelation::BottomSibling: return siblings.back();
        case TWindowRelation::SiblingBelow: return self + 1 == siblings.end() ? kNoWindow : self[1];
        case TWindowRelation::SiblingAbove: return self == siblings.begin() ? kNoWindow : self[-1];
        default: return kNoWindow;
    }
}

TWindowId OwnerOf(const TXConnection& x, TWindowId window) { return x.Number(window, "WM_TRANSIENT_FOR"); }

TWindowId TopOwnedOrSelf(const TXConnection& x, TWindowId window) {
    for (const TWindowId other : ManagedWindows(x)) {
        if (OwnerOf(x, other) == window) return other;
    }
    return window;
}

Text TextProperty(const TXConnection& x, TWindowId window, std::string_view name) {
    const std::string bytes = x.Property(window, name);
    const Text text = FromUtf8(bytes);
    // Many programs put UTF-8 where Latin-1 belongs, and real Latin-1 hardly ever passes for it.
    return IsUnicode(text) ? text : DecodeCodePage(bytes, kWesternCodePage);
}

bool HasClass(const TXConnection& x, TWindowId window, TextView className) {
    return std::ranges::any_of(Split(TextProperty(x, window, "WM_CLASS"), u'\0'), [&](const Text& name) {
        return !name.empty() && FoldCase(name) == FoldCase(className);
    });
}

bool IsIconic(const TXConnection& x, TWindowId window) { return x.Number(window, "WM_STATE") == kIconicState; }

void SetMaximized(const TXConnection& x, TWindowId window, bool maximized) {
    x.AskWindowManager(window, "_NET_WM_STATE",
                       {maximized, x.Atom("_NET_WM_STATE_MAXIMIZED_VERT"), x.Atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
                        kOnBehalfOfTheUser});
}

}  // namespace

bool WindowExists(TWindowId window) { return TXConnection().Exists(window); }

Text WindowTitle(TWindowId window) {
    const TXConnection x;
    const Text title = TextProperty(x, window, "_NET_WM_NAME");
    return title.empty() ? TextProperty(x, window, "WM_NAME") : title;
}

bool IsOwnWindow(TWindowId window) {
    return TXConnection().Number(window, "_NET_WM_PID") == static_cast<std::uint32_t>(::getpid());
}

TWindowId FindWindowOfClass(TextView className) {
    const TXConnection x;
    for (const TWindows& windows : {ManagedWindows(x), TopFirst(x.Children(x.Root()))}) {
        for (const TWindowId window : windows) {
            if (HasClass(x, window, className)) return window;
        }
    }
    return kNoWindow;
}

TWindowId ForegroundWindow() {
    const TXConnection x;
    return x.Number(x.Root(), "_NET_ACTIVE_WINDOW");
}

void BringToForeground(TWindowId window) {
    TXConnection().AskWindowManager(window, "_NET_ACTIVE_WINDOW", {kOnBehalfOfTheUser});
}

TWindowId RelatedWindow(TWindowId window, TWindowRelation relation) {
    const TXConnection x;
    if (!x.Exists(window)) return kNoWindow;
    switch (relation) {
        case TWindowRelation::Owner: return OwnerOf(x, window);
        case TWindowRelation::TopOwnedOrSelf: return TopOwnedOrSelf(x, window);
        case TWindowRelation::TopChild: {
            const TWindows children = ChildrenOf(x, window);
            return children.empty() ? kNoWindow : children.front();
        }
        default: return Sibling(x, window, relation);
    }
}

bool IsWindowHidden(TWindowId window) {
    const TXConnection x;
    return !x.IsMapped(window) && !IsIconic(x, window);
}

void SetWindowState(TWindowId window, TWindowState state) {
    using enum TWindowState;
    const TXConnection x;
    if (state == Hidden) return x.Withdraw(window);

    const bool wasIconic = IsIconic(x, window);
    if (wasIconic && (state == Shown || state == Minimized)) return;
    x.Map(window);
    if (state == Minimized) x.AskWindowManager(window, "WM_CHANGE_STATE", {kIconicState});
    if (state == Maximized) SetMaximized(x, window, true);
    if (state == Normal || (state == Restored && !wasIconic)) SetMaximized(x, window, false);
}

}  // namespace zep
