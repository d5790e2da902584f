#include <kvr32d.h>

#include "tests/support/sandbox.h"

namespace zep {
namespace {

using namespace std::string_literals;

using ProfileExports = TSandboxTest;

TEST_F(ProfileExports, ValuesAndListsFillTheBufferAndNoMore) {
    PutFile("a.ini", "[Eins]\nab=Gr\xFC\xDF\n0=null\n00=zwei\nleer=\n[Zwei]\n");
    const struct {
        const char *Section, *Key;
        int Size, Result;
        std::string Written;
    } cases[] = {
        {"eins", "AB", 20, 6, "Grüß\0"s},
        {"Eins", "ab", 4, 3, "Gr\xC3\0"s},
        {"Eins", "ab", 1, 0, "\0"s},
        {"Eins", "ab", 0, 0, ""},
        {"Eins", "ab", -1, 0, ""},
        {"Eins", "00", 20, 4, "zwei\0"s},
        {"Eins", "leer", 20, 0, "\0"s},
        {"Eins", "fehlt", 20, 6, " sonst\0"s},
        {"Eins", "0", 14, 13,
         "ab\0"
         "0\0"
         "00\0leer\0\0"s},
        {"Eins", nullptr, 13, 11,
         "ab\0"
         "0\0"
         "00\0lee\0\0"s},
        {"Eins", nullptr, 1, 0, "\0"s},
        {"Zwei", "0", 20, 0, "\0"s},
        {nullptr, "ab", 20, 10, "Eins\0Zwei\0\0"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::string buffer(24, '#');
        EXPECT_EQ(KVR_GETPRIVATEPROFILESTRING(c.Section, c.Key, " sonst  ", buffer.data(), c.Size, "./a.ini"),
                  c.Result);
        EXPECT_EQ(buffer, c.Written + std::string(24 - c.Written.size(), '#'));
    }

    char buffer[8];
    KVR_GETPSTRING("Eins", "0", nullptr, buffer, sizeof buffer, "./a.ini");
    EXPECT_STREQ(buffer, "null");
}

TEST_F(ProfileExports, NumbersAreReadFromTheStartOfTheValue) {
    const std::pair<const char*, int> cases[] = {{"12", 12}, {"-7 Grad", -7},    {"+3", 3}, {"0x1F", 31},
                                                 {"abc", 0}, {"4294967295", -1}, {"", 99}};
    for (const auto& [value, number] : cases) {
        PutFile("a.ini", "[S]\nK="s + value);
        EXPECT_EQ(KVR_GETPRIVATEPROFILEINT("S", "K", 99, "./a.ini"), number) << value;
    }
    EXPECT_EQ(KVR_GETPRIVATEPROFILEINT("S", "K", 99, "./missing.ini"), 99);
}

TEST_F(ProfileExports, WritingAndDeletingReachTheWindowsFolder) {
    EXPECT_EQ(KVR_WRITEPROFILESTRING("A", "x", "1"), 1);
    EXPECT_EQ(KVR_WRITEPROFILESTRING("A", "y", "c:\\a,b"), 1);
    EXPECT_EQ(KVR_WRITEPRIVATEPROFILESTRING("B", "z", "3", "WIN.INI"), 1);
    EXPECT_EQ(KVR_WRITEPROFILESTRING("A", "x", nullptr), 1);
    EXPECT_EQ(KVR_WRITEPROFILESTRING("B", nullptr, nullptr), 1);
    EXPECT_EQ(ContentOf(DriveC / "windows/win.ini"), "[A]\ny=c:\\a,b\n");

    char keys[8];
    EXPECT_EQ(KVR_GETPROFILESTRING("A", "0", "", keys, sizeof keys), 2);
    EXPECT_STREQ(keys, "y");
}

TEST_F(ProfileExports, ARefusedWriteChangesNothing) {
    PutFile("a.ini", "[S]\n");
    EXPECT_EQ(KVR_WRITEPRIVATEPROFILESTRING("S", "K", "1\n[X]", "./a.ini"), 0);
    EXPECT_EQ(KVR_WRITEPRIVATEPROFILESTRING("S", "K", "1", "missing/a.ini"), 0);
    EXPECT_EQ(KVR_WRITEPRIVATEPROFILESTRING("S", "K", nullptr, "./b.ini"), 1);
    std::filesystem::permissions("a.ini", std::filesystem::perms::owner_read);
    EXPECT_EQ(KVR_WRITEPRIVATEPROFILESTRING("S", "K", "1", "./a.ini"), 0);
    EXPECT_EQ(TreeOf("."), (TTree{{"a.ini", "[S]\n"}}));
}

}  // namespace
}  // namespace zep
