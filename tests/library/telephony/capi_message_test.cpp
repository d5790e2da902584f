#include <gmock/gmock.h>

#include "library/telephony/capi_texts.h"
#include "library/telephony/connections.h"
#include "library/telephony/received_messages.h"
#include "tests/library/telephony/driver_fixture.h"

namespace zep {
namespace {

TEST(CapiTexts, NameTheValuesOfTheStandard) {
    EXPECT_EQ(CapiInfoText(0), "OK");
    EXPECT_EQ(CapiInfoText(0x349F), "Normal, unspecified ($349F)");
    EXPECT_EQ(CapiInfoText(0x1006), "unbekannter Fehler ($1006)");
    EXPECT_EQ(CapiInfoText(1), "unbekannter Fehler ($0001)");
    int known = 0;
    for (std::uint32_t value = 0; value < 0x4000; ++value) known += !CapiInfoText(value).starts_with("unbekannt");
    EXPECT_EQ(known, 108);

    for (std::uint16_t cip = 0; cip < 32; ++cip) {
        EXPECT_EQ(CipValueText(cip).empty(), (cip > 9 && cip < 16) || cip > 28) << cip;
    }
}

TEST(CapiStruct, LengthFieldGrowsAt255Bytes) {
    const std::pair<std::size_t, std::string> cases[] = {{0, "00"}, {254, "fe"}, {255, "ffff00"}, {300, "ff2c01"}};
    for (const auto& [length, field] : cases) {
        const TBytes content(length, std::byte{0x5A});
        const TBytes encoded = EncodeParameters(TStruct(content));
        EXPECT_EQ(ToHex(encoded), field + ToHex(content));

        std::span<const std::byte> rest = encoded;
        const TStruct decoded = TStruct::CreateFrom(rest);
        EXPECT_EQ(decoded.ContentLength(), length);
        EXPECT_EQ(decoded.TotalSize(), encoded.size());
        EXPECT_TRUE(rest.empty());
    }
}

TEST(CapiStruct, WhatANumberLacksReadsAsZero) {
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"", 0, 0, ""}, {"21", 0x21, 0, ""}, {"2183", 0x21, 0x83, ""}, {"2183 34", 0x21, 0x83, "4"}};
    for (const auto& [content, type, presentation, digits] : cases) {
        const TCallingPartyNumber number{TStruct(FromHex(content))};
        EXPECT_EQ(number.NumberType, type) << content;
        EXPECT_EQ(number.Presentation, presentation) << content;
        EXPECT_EQ(number.Digits, digits) << content;
    }
}

TEST(CapiMessage, OneThatIsCutAnywhereIsDropped) {
    for (const std::string& whole :
         {Offer(std::string(300, '1'), "22"), Wire("0382 01010000 03218331 0180 00"), Wire("0581 01000000 0000"),
          Wire("8681 01010100 0500 0000"), Wire("8682 01010100 00000000 0000 0500 0000"),
          Wire("8482 01010100 0000 02aabb"), Wire("0482 01010000 9034"), Wire("0882 01010000 0800 0190")}) {
        const TBytes bytes = FromHex(whole);
        ASSERT_NE(CreateCapiMessage(bytes), nullptr) << whole;
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            TBytes cut(bytes.data(), bytes.data() + length);
            EXPECT_EQ(CreateCapiMessage(cut), nullptr) << "fewer bytes than the header says: " << ToHex(cut);
            cut = bytes;
            StoreLittleEndian(cut.data(), static_cast<std::uint16_t>(length));
            EXPECT_EQ(CreateCapiMessage(cut), nullptr) << "the header says too few: " << ToHex(cut);
        }
    }
}

TEST(Connections, IdsFollowTheLargestAndWrapAround) {
    TConnections table;
    TConnection& first = table.Add();
    EXPECT_EQ(first.Id, 1);
    first.Id = 7;
    EXPECT_EQ(table.Add().Id, 8);
    first.Id = 2147483645;
    EXPECT_EQ(table.Add().Id, 2147483646);
    EXPECT_EQ(table.Add().Id, 1);
    EXPECT_EQ(table.FindByPLCI(0), &first);
}

TEST(Connections, ForeignReferencesAreNotFollowed) {
    TConnections table;
    TConnection* own = &table.Add();
    TConnection other;
    TConnection* foreign = &other;

    table.Remove(foreign);
    EXPECT_EQ(foreign, &other);
    EXPECT_FALSE(table.Contains(foreign));
    EXPECT_EQ(foreign, nullptr);

    EXPECT_TRUE(table.Contains(own));
    table.Remove(own);
    EXPECT_EQ(own, nullptr);
    EXPECT_EQ(table.Count(), 0);
}

}  // namespace
}  // namespace zep
