#include "platform/text.h"

#include <limits>

#include "platform/code_page.h"
#include "platform/errors.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

TEST(Text, CarriesAnyBytesThroughUnchanged) {
    EXPECT_EQ(FromUtf8("aä€😀"), u"aä€😀");
    for (const std::string bytes : {"\xE4", "\xC0\xAF", "\xED\xB2\x80", "\xF4\x90\x80\x80", "a\xE2\x82", "😀\x80"}) {
        EXPECT_FALSE(IsUnicode(FromUtf8(bytes))) << bytes;
        EXPECT_EQ(ToUtf8(FromUtf8(bytes)), bytes);
    }
    const std::string noise = RandomData(100'000);
    EXPECT_EQ(ToUtf8(FromUtf8(noise)), noise);
}

TEST(Text, ParsesOnlyWholeIntegers) {
    EXPECT_EQ(ParseInteger(u" -12"), -12);
    EXPECT_EQ(ParseInteger(u"+7"), 7);
    for (const TextView bad : {u"", u"1x", u"+-1", u"99999999999"}) EXPECT_FALSE(ParseInteger(bad)) << ToUtf8(bad);
}

TEST(Text, ParsesIntegersAsTheHostsWriteThem) {
    const std::pair<TextView, std::optional<int>> cases[] = {
        {u"$140", 320},
        {u" -$10", -16},
        {u"+$aF", 175},
        {u"$FFFFFFFF", -1},
        {u"$80000000", std::numeric_limits<int>::min()},
        {u"-2147483648", std::numeric_limits<int>::min()},
        {u"2147483647", std::numeric_limits<int>::max()},
        {u"2147483648", std::nullopt},
        {u"-2147483649", std::nullopt},
        {u"$100000000", std::nullopt},
        {u"$", std::nullopt},
        {u"$-1", std::nullopt},
        {u"$ 1", std::nullopt},
        {u"$1g", std::nullopt},
        {u"0x10", std::nullopt},
        {u"--1", std::nullopt},
        {u"32x", std::nullopt},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ParseInteger(text), number) << ToUtf8(text);
}

TEST(CodePage, EveryByteComesBack) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    for (const unsigned codePage : {437, 850, 866, 1252}) {
        EXPECT_EQ(EncodeCodePage(DecodeCodePage(bytes, codePage), codePage).Bytes, bytes) << codePage;
    }
    EXPECT_EQ(DecodeCodePage("\x84", OemCodePage()), u"ä");
    EXPECT_EQ(DecodeCodePage("\x80", AnsiCodePage()), u"€");
    EXPECT_EQ(DecodeCodePage("\x93\xFA", 932), u"日");
}

TEST(CodePage, BestFitDropsAccentsButMakesNoPunctuation) {
    EXPECT_FALSE(EncodeCodePage(u"Łódź", 850).Complete);
    EXPECT_EQ(EncodeCodePage(u"Łódź", 850, true).Bytes,
              "L\xA2"
              "dz");
    EXPECT_TRUE(EncodeCodePage(u"Łódź", 850, true).Complete);
    for (const TextView text : {u"／", u"日", u"😀"}) EXPECT_FALSE(EncodeCodePage(text, 850, true).Complete);
}

TEST(CodePage, FollowsTheSettingAndRefusesAnUnknownOne) {
    const TEnvironmentScope setting("ZEP_OEM_CP", "4711");
    EXPECT_THAT([] { DecodeCodePage("\x84", OemCodePage()); }, FailsWith<EConvertError>("CP4711"));
}

}  // namespace
}  // namespace zep
