// The windows of all programs on the X11 desktop, through the conventions of its window manager (ICCCM and EWMH).
// Every function raises ESystemError without a display. A change is a request, which the window manager carries out
// a moment later.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace zep {

using TWindowId = std::uint32_t;

constexpr TWindowId kNoWindow = 0;

bool WindowExists(TWindowId window);
Text WindowTitle(TWindowId window);
bool IsOwnWindow(TWindowId window);

// The topmost window with that class or instance name, without regard to case; hidden ones come last.
TWindowId FindWindowOfClass(TextView className);

TWindowId ForegroundWindow();
void BringToForeground(TWindowId window);

enum class TWindowRelation {
    TopSibling = 0,
    BottomSibling = 1,
    SiblingBelow = 2,
    SiblingAbove = 3,
    Owner = 4,
    TopChild = 5,
    TopOwnedOrSelf = 6,
};

TWindowId RelatedWindow(TWindowId window, TWindowRelation relation);

enum class TWindowState {
    Hidden,
    Shown,  // as it was before it was hidden
    Normal,
    Minimized,
    Maximized,
    Restored,  // one step back: a minimised window to what it was, a maximised one to normal
};

// A minimised window is not hidden; one that does not exist is.
bool IsWindowHidden(TWindowId window);
void SetWindowState(TWindowId window, TWindowState state);

}  // namespace zep
