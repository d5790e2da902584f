#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/support/eventually.h"
#include "tests/support/programs.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

using namespace std::chrono_literals;

// Its title changes only once the browser has laid the page out and drawn a frame of it.
constexpr std::string_view kPage = R"(<meta charset="utf-8"><div id="box" style="height: 77px">Grüße</div>
<script>requestAnimationFrame(() => document.title = box.innerText + " " + box.offsetHeight)</script>)";
constexpr const char* kAwaitRendering = "await WebBrowser1 title Grüße 77";

// Answers every request with kPage.
class TPageServer {
public:
    TPageServer() {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(FSocket, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::listen(FSocket, 8);
        ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &size);
        Address = Format("http://127.0.0.1:%d/", ntohs(address.sin_port));
        FThread = std::thread([this] { Serve(); });
    }
    ~TPageServer() {
        ::shutdown(FSocket, SHUT_RDWR);
        FThread.join();
        ::close(FSocket);
    }

    std::string Address;

private:
    void Serve() const {
        const std::string answer = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n" + std::string(kPage);
        for (int client = 0; (client = ::accept(FSocket, nullptr, nullptr)) >= 0; ::close(client)) {
            char request[4096];
            if (::recv(client, request, sizeof request, 0) > 0)
                ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    int FSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::thread FThread;
};

std::string NameOfProcess(const std::filesystem::path& process) {
    std::ifstream comm(process / "comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// The browser's processes inherit the current folder, which tells them from those of other tests. Each comes
// with its name, so that a failure tells which one it was.
std::vector<std::string> OtherProcessesIn(const std::filesystem::path& folder) {
    std::vector<std::string> processes;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const auto process = ParseInteger(TextOf(entry.path().filename()));
        std::error_code gone;
        if (process && process != ::getpid() && std::filesystem::equivalent(entry.path() / "cwd", folder, gone)) {
            processes.push_back(entry.path().string() + ' ' + NameOfProcess(entry.path()));
        }
    }
    return processes;
}

// The page engine's helpers learn of the program's end only from the end itself, as their sockets to it close,
// and follow it a moment later; on a busy machine that moment can outlast the program's own return. So only
// those still there after a generous while count as left behind.
std::vector<std::string> OtherProcessesLeftIn(const std::filesystem::path& folder) {
    std::vector<std::string> processes;
    Eventually([&] { return (processes = OtherProcessesIn(folder)).empty(); }, 10s);
    return processes;
}

class Pagora : public TSandboxTest {
    TEnvironmentScope FUserHome{"HOME", Root / "user"};
};

TEST_F(Pagora, RendersAFileAndLeavesNothingBehind) {
    PutFile(DriveC / "Hilfe/Nr #1 ä.html", kPage);
    const TOutcome outcome =
        RunWithRobot({"Pagora", "c:\\hilfe\\nr #1 ä.html"},
                     {kAwaitRendering, "key Space", "await lproz text 100 %", "read . windowTitle", "close"});
    EXPECT_THAT(outcome.Readings, ElementsAre("ZEP-Pagora c:\\hilfe\\nr #1 ä.html"));
    EXPECT_EQ(outcome.ExitCode, 0) << "the key belongs to the page, not to a button";

    // The helpers first, so that a file they write on their way out is found too.
    EXPECT_THAT(OtherProcessesLeftIn(Work), IsEmpty());
    EXPECT_EQ(Shell("find .. -ipath '*QtWebEngine*' -type f"), "");
}

TEST_F(Pagora, RendersAPageFromAServer) {
    const TPageServer server;
    EXPECT_EQ(RunWithRobot({"Pagora", server.Address}, {kAwaitRendering, "click Button1"}).ExitCode, 6);
}

TEST_F(Pagora, LeavesAMissingPageToTheBrowser) {
    const TOutcome outcome = RunWithRobot({"Pagora", "c:\\fehlt.html"}, {"await lproz text 100 %", "close"});
    EXPECT_THAT(outcome.Boxes, IsEmpty());
}

TEST_F(Pagora, EachParameterShowsItsButtonAndEachButtonHasItsCode) {
    const struct {
        std::size_t Parameter;
        std::string Button;
        int ExitCode;
    } cases[] = {{2, "Button2", 1}, {3, "Button3", 2}, {4, "Button5", 3}, {5, "Button6", 4},
                 {6, "Button4", 5}, {7, "Button1", 6}, {8, "Button7", 7}};
    for (const auto& chosen : cases) {
        SCOPED_TRACE(chosen.Button);
        std::vector<std::string> command = {"Pagora", "about:blank", "0", "01", "", "ja", "0", "0", "0"};
        command[chosen.Parameter] = "1";
        std::vector<std::string> steps = {"await . windowTitle ZEP-Pagora about", "read Panel1 visible"};
        std::vector<std::string> visible = {chosen.Parameter == 7 ? "false" : "true"};
        for (const auto& other : cases) {
            steps.push_back("read " + other.Button + " visible");
            visible.emplace_back(&other == &chosen || other.Button == "Button1" ? "true" : "false");
        }
        steps.push_back("click " + chosen.Button);

        const TOutcome outcome = RunWithRobot(command, steps);
        EXPECT_THAT(outcome.Readings, ElementsAreArray(visible));
        EXPECT_EQ(outcome.ExitCode, chosen.ExitCode);
    }
}

TEST_F(Pagora, WithoutADisplayGivesACodeThatNoButtonGives) {
    const TEnvironmentScope platform("QT_QPA_PLATFORM", "");
    const TOutcome outcome = RunWithRobot({"Pagora", "about:blank", "1", "1", "1", "1", "1", "1", "1"});
    EXPECT_EQ(outcome.ExitCode, 8);
    EXPECT_THAT(outcome.Errors, HasSubstr("keine Anzeige"));
}

TEST_F(Pagora, OpensDespiteABadSize) {
    const TOutcome outcome = RunWithRobot({"Pagora", "", "", "", "", "", "", "", "", "800", "hoch"},
                                          {"box", "read . width", "read . height", "click Button1"});
    EXPECT_THAT(outcome.Boxes, ElementsAre(TBox{"Pagora", "\"hoch\" ist keine gültige ganze Zahl"}));
    EXPECT_THAT(outcome.Readings, ElementsAre("933", "586"));
    EXPECT_EQ(outcome.ExitCode, 6);
}

TEST_F(Pagora, TakesASizeInHexadecimal) {
    const TOutcome outcome = RunWithRobot({"Pagora", "", "", "", "", "", "", "", "", "$140", "32x"},
                                          {"box", "read . width", "read . height", "click Button1"});
    EXPECT_THAT(outcome.Boxes, ElementsAre(TBox{"Pagora", "\"32x\" ist keine gültige ganze Zahl"}));
    EXPECT_THAT(outcome.Readings, ElementsAre("453", "586"));
}

}  // namespace
}  // namespace zep
