#include <kvr32d.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <csignal>

#include "platform/display.h"
#include "tests/library/desktop.h"
#include "tests/library/host.h"
#include "tests/support/eventually.h"

namespace zep {
namespace {

enum { kHide = 0, kNormal = 1, kMaximize = 3, kShow = 5, kMinimize = 6, kRestore = 9 };
enum { kFirst, kLast, kNext, kPrevious, kOwner, kChild, kPopup };

std::string Xdotool(const std::string& command, KVR_HWND window) {
    return Shell(Format("xdotool %s %u", command.c_str(), window));
}

// A shell command that prints what the search found and then its exit status. xdotool's X errors are fatal, so when a
// window vanishes while it looks, it ends with 1 as if it had found nothing; but then it says why.
std::string Search(const std::string& criteria) { return "xdotool search " + criteria + " 2>&1; echo $?"; }

// Nothing when the search broke off.
std::optional<bool> IsOnScreen(KVR_HWND window) {
    const std::string found = Shell(Search("--onlyvisible --class ."));
    if (found == "1\n") return false;
    if (!found.ends_with("\n0\n")) return std::nullopt;
    return found.find(std::to_string(window)) != std::string::npos;
}

bool FillsTheScreen(KVR_HWND window) {
    return Xdotool("getwindowgeometry --shell", window).find("WIDTH=1024") != std::string::npos;
}

std::string TitleOf(KVR_HWND window) {
    std::vector<char> title(KVR_TITLE_SIZE, 'x');
    EXPECT_EQ(KVR_GETWNDTEXT(window, title.data()), 0);
    return title.data();
}

class Windows : public THostTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Eventually([&] { return (Foreign = KVR_GETFOCUS()) != 0; }));
    }

    // A window of this process, with an old-style title.
    KVR_HWND NewWindow(KVR_HWND parent = 0, KVR_HWND owner = 0) {
        xcb_connection_t* x = FConnection.get();
        const xcb_window_t window = xcb_generate_id(x);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        xcb_create_window(x, 0, window, parent ? parent : root, 0, 0, 200, 100, 0, 0, 0, 0, nullptr);
        xcb_change_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 4, "gr\xFCn");
        if (owner) xcb_change_property(x, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &owner);

        auto* name = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, 11, "_NET_WM_PID"), nullptr);
        const pid_t process = ::getpid();
        xcb_change_property(x, 0, window, name->atom, XCB_ATOM_CARDINAL, 32, 1, &process);
        std::free(name);
        EXPECT_EQ(xcb_request_check(x, xcb_map_window_checked(x, window)), nullptr);
        EXPECT_TRUE(parent || Eventually([&] { return KVR_GETFOCUS() == window; }));
        return window;
    }

    TDesktop Desktop;
    std::optional<TBackgroundProgram> Program{'"' + (BuildFolder() / "tests/ui/sample_program").native() + '"'};
    KVR_HWND Foreign = 0;

private:
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> FConnection{xcb_connect(nullptr, nullptr),
                                                                               xcb_disconnect};
};

TEST_F(Windows, AnotherProgramsWindowIsFoundAndReadUntilItEnds) {
    EXPECT_EQ(Shell("xdotool search --onlyvisible --class Sample"), Format("%u\n", Foreign));
    EXPECT_EQ(KVR_FINDWINDOW("sAMPLE"), Foreign);
    EXPECT_EQ(KVR_FINDWINDOW("Samp"), 0U);
    EXPECT_EQ(KVR_FINDWINDOW(""), 0U);
    EXPECT_EQ(KVR_ISWINDOW(Foreign), 1);
    EXPECT_EQ(TitleOf(Foreign), "Sample Version:1.2.3.4 © ZEP");
    EXPECT_EQ(TitleOf(NewWindow()), "grün");

    Xdotool("set_window --name " + std::string(253, 'a') + "äb", Foreign);
    EXPECT_EQ(TitleOf(Foreign), std::string(253, 'a'));

    Program.reset();
    EXPECT_TRUE(Eventually([&] { return KVR_ISWINDOW(Foreign) == 0; }));
    EXPECT_EQ(TitleOf(Foreign), "");
    EXPECT_EQ(KVR_SHOWWINDOW(Foreign, kShow), 0);
    EXPECT_EQ(KVR_GETWINDOW(Foreign, kPopup), 0U);
}

TEST_F(Windows, TheFocusMovesAndOnlyOurOwnWindowCountsAsActive) {
    const KVR_HWND own = NewWindow();
    EXPECT_EQ(KVR_GETACTIVEWINDOW(), own);

    EXPECT_EQ(KVR_SETFOCUS(Foreign), 0);
    EXPECT_TRUE(Eventually([&] { return KVR_GETFOCUS() == Foreign; }));
    EXPECT_EQ(Shell("xdotool getwindowfocus"), Format("%u\n", Foreign));
    EXPECT_EQ(KVR_GETACTIVEWINDOW(), 0U);
}

TEST_F(Windows, AWindowIsHiddenShownAndSized) {
    const struct {
        int Command, WasVisible;
        bool OnScreen, Large;
    } steps[] = {
        {kHide, 1, false, false},    {kShow, 0, true, false},     {kMaximize, 1, true, true},
        {kMinimize, 1, false, true}, {kRestore, 1, true, true},   {kRestore, 1, true, false},
        {kMaximize, 1, true, true},  {kMinimize, 1, false, true}, {kNormal, 1, true, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ(KVR_SHOWWINDOW(Foreign, step.Command), step.WasVisible);
        ASSERT_TRUE(
            Eventually([&] { return IsOnScreen(Foreign) == step.OnScreen && FillsTheScreen(Foreign) == step.Large; }));
        EXPECT_TRUE(Eventually([&] { return KVR_FINDWINDOW("Sample") == Foreign; }));
    }
    EXPECT_EQ(KVR_SHOWWINDOW(Foreign, 12), 0);
    EXPECT_EQ(KVR_SHOWWINDOW(Foreign, -1), 0);
}

TEST_F(Windows, RelationsFollowTheStackingOrder) {
    const KVR_HWND main = NewWindow();
    const KVR_HWND popup = NewWindow(0, main);
    const KVR_HWND lower = NewWindow(main);
    const KVR_HWND upper = NewWindow(main);
    const struct {
        KVR_HWND Window;
        int Command;
        KVR_HWND Expected;
    } cases[] = {
        {main, kFirst, popup},  {main, kLast, Foreign}, {main, kNext, Foreign}, {main, kPrevious, popup},
        {Foreign, kNext, 0},    {popup, kPrevious, 0},  {popup, kOwner, main},  {main, kOwner, 0},
        {main, kChild, upper},  {upper, kNext, lower},  {lower, kChild, 0},     {main, kPopup, popup},
        {popup, kPopup, popup}, {main, 7, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(KVR_GETWINDOW(c.Window, c.Command), c.Expected) << &c - cases;
}

// Once the host goes on with its own work, nothing runs Qt's event loop.
TEST_F(Windows, AClosedDialogLeavesTheScreenAndALostDisplayLeavesTheHostAlive) {
    const std::string search = Search("--onlyvisible --class kvr32d");
    const TBackgroundProgram user(
        "sh -c 'until xdotool search --sync --onlyvisible --class kvr32d windowactivate --sync; do :; done; "
        "xdotool key Return'");
    const std::string untilGone = "until [ \"$(" + search + ")\" = 1 ]; do :; done";
    // This asks about no window, so it fails only without a display.
    const std::string endDisplay =
        Format("kill %d; while xdotool getdisplaygeometry; do :; done >/dev/null", Desktop.ServerId());
    EXPECT_EQ(Shell("timeout 60 '" + HostFile() + "' hello shell '" + untilGone + "' shell '" + endDisplay +
                    "' open kept ''"),
              "0\n0|kept\n");
}

// Nobody reads from this connection, just as Qt's event thread may not have read from its own yet when a host asks for
// a dialog after the display has gone.
TEST_F(Windows, ALostDisplayIsKnownBeforeAnybodyReadsFromTheConnection) {
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> x(xcb_connect(nullptr, nullptr),
                                                                           xcb_disconnect);
    EXPECT_TRUE(IsStillConnected(x.get()));
    ::kill(Desktop.ServerId(), SIGTERM);
    ASSERT_TRUE(Eventually([] { return !CanReachXServer(); }));
    EXPECT_FALSE(IsStillConnected(x.get()));
}

}  // namespace
}  // namespace zep
