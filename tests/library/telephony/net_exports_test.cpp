#include <dlfcn.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <netdb.h>

#include <atomic>
#include <future>

#include "tests/library/telephony/loopback_server.h"
#include "tests/library/telephony/poll.h"
#include "tests/support/eventually.h"
#include "tests/support/sample_data.h"

namespace {

std::atomic<bool> NameServerIsSlow = false;
std::atomic<int> Lookups = 0;

}  // namespace

// Takes the C library's place for the whole process, the library under test included.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
[[gnu::visibility("default")]] int getaddrinfo(const char* host, const char* port, const addrinfo* hints,
                                               addrinfo** found) {
    ++Lookups;
    zep::Eventually([] { return !NameServerIsSlow; });
    return reinterpret_cast<decltype(&getaddrinfo)>(::dlsym(RTLD_NEXT, "getaddrinfo"))(host, port, hints, found);
}

namespace zep {
namespace {

const std::string kNoServer = "-99";

class NetExports : public testing::Test {
protected:
    ~NetExports() override {
        NameServerIsSlow = false;
        KVR_CONNECTTOISDNTONET("");
        Get();
        KVR_NETMONMSNS("*");
    }

    static std::string Get() { return Poll(KVR_NETMONGET, 0); }

    // On a busy machine one bounded wait may not be enough.
    void Connect() {
        Server.Listen();
        ASSERT_TRUE(Eventually([&] { return KVR_CONNECTTOISDNTONET(Server.Address()) == 0; }));
        ASSERT_TRUE(Eventually([&] { return Server.Accept(); }));
    }

    void PollUntilReconnected() {
        ASSERT_TRUE(Eventually([&] { return Get() != kNoServer && Server.Accept(); }));
    }

    TLoopbackServer Server;
};

TEST_F(NetExports, WithoutAServerAllFailsQuietly) {
    EXPECT_EQ(Get(), kNoServer);
    EXPECT_EQ(KVR_NETMONPUT("lost"), 0);
    EXPECT_EQ(KVR_CONNECTTOISDNTONET(Server.Address()), -1);
    EXPECT_EQ(Get(), kNoServer);
    EXPECT_EQ(KVR_NETMONPUT("lost"), 0);

    Server.Listen();
    PollUntilReconnected();
    KVR_NETMONPUT("kept");
    EXPECT_EQ(Server.Receive(4), "kept");
}

TEST_F(NetExports, NullPointersChangeNothing) {
    Connect();
    Server.Send("an:1");
    EXPECT_EQ(KVR_CONNECTTOISDNTONET(nullptr), -1);
    EXPECT_EQ(KVR_NETMONMSNS(nullptr), 0);
    EXPECT_EQ(KVR_NETMONPUT(nullptr), 0);
    EXPECT_EQ(KVR_NETMONGET(nullptr, 0), KVR_NO_SERVER);
    EXPECT_EQ(Get(), "an:1");
}

TEST_F(NetExports, FilterLooksForTheCalledNumberInTheList) {
    const std::string hundred(100, '5');
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"1234,5678", "Anruf von :1 an:5678", true},
        {"1234,5678", "Anruf von :1234 an:999", false},
        {"1234,5678", "Anruf von :1 an:234", true},
        {"1234,5678", "Anruf von :1 an:", false},
        {"1234,5678", "an:9 an:1234", false},
        {"1234,5678", "xx5678", true},
        {"1234,5678", "1", false},
        {"1,*,2", "an:", true},
        {"", "an:9", true},
        {hundred, "an:" + hundred + "beyond", true},
        {hundred.substr(1), "an:" + hundred, false},
    };
    Connect();
    for (const auto& [list, notice, passes] : cases) {
        EXPECT_EQ(KVR_NETMONMSNS(list.c_str()), std::ssize(list));
        Server.Send(notice);
        EXPECT_EQ(Get(), passes ? notice : "") << list << " / " << notice;
        KVR_NETMONMSNS("*");
        EXPECT_EQ(Get(), "") << "a notice is gone after one poll";
    }
}

TEST_F(NetExports, OfTwoNoticesTheSecondIsHandedOut) {
    Connect();
    Server.Send("Anruf von :1 an:11");
    Server.Send("Anruf von :2 an:22");
    EXPECT_EQ(Get(), "Anruf von :2 an:22");
}

TEST_F(NetExports, FloodFillsNeitherTheBufferNorTheMemory) {
    Connect();
    const std::string megabyte(1 << 20, 'x');
    const auto allocated = [] { return ::mallinfo2().uordblks + ::mallinfo2().hblkhd; };
    const std::size_t before = allocated();
    for (int count = 0; count < 32; ++count) Server.Send(megabyte);
    EXPECT_LT(allocated(), before + megabyte.size());

    Server.Send(std::string(1000, 'y'));
    EXPECT_EQ(Get(), std::string(254, 'y'));
}

TEST_F(NetExports, LostConnectionIsRestoredAndItsLastNoticeKept) {
    Connect();
    Server.Send("an:1");
    Server.HangUp();
    std::string notice;
    EXPECT_TRUE(Eventually([&] { return (notice = Get()) != kNoServer; }));
    EXPECT_EQ(notice, "an:1");
    PollUntilReconnected();

    Server.Vanish();
    EXPECT_TRUE(Eventually([&] { return KVR_NETMONPUT("!") == 0 && Server.Accept(); }));
    EXPECT_TRUE(Eventually([&] { return Get() != kNoServer; }));
    Server.Send("an:2");
    EXPECT_EQ(Get(), "an:2");
}

TEST_F(NetExports, LongTextArrivesWholeOrTheServerVanishesWithoutASignal) {
    Connect();
    const std::string text = SampleText(16 << 20);  // more than the system buffers
    auto received = std::async(std::launch::async, [&] {
        const std::string first = Server.Receive(text.size());
        Server.Receive(1);
        Server.HangUp();
        return first == text;
    });
    EXPECT_EQ(KVR_NETMONPUT(text.c_str()), 0);
    EXPECT_EQ(KVR_NETMONPUT(text.c_str()), 0);
    EXPECT_TRUE(received.get());
}

TEST_F(NetExports, SlowLookupNeitherHoldsTheHostNorStartsOverAtEachPoll) {
    Server.Listen();
    NameServerIsSlow = true;
    const int before = Lookups;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(KVR_CONNECTTOISDNTONET("127.0.0.1"), -1);
    EXPECT_EQ(KVR_CONNECTTOISDNTONET(Server.Address()), -1);
    EXPECT_EQ(Get(), kNoServer);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

    NameServerIsSlow = false;
    PollUntilReconnected();
    EXPECT_LE(Lookups - before, 2);
}

}  // namespace
}  // namespace zep
