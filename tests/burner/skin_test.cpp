#include "burner/skin.h"

#include "tests/support/sandbox.h"

namespace zep {
namespace {

// A whole line of the list, whose field 4 is given.
std::string Line(const std::string& name, const std::string& value4) {
    return "0;" + name + ";text;3;" + value4 + ";5;6;7;8;9;10;11;12;13;14;15;bild";
}

TEST(Skin, SplitsFields) {
    const std::pair<TextView, std::vector<Text>> cases[] = {
        {u" \t", {}},
        {u" a ; b;;c;", {u"a", u"b", u"", u"c", u""}},
        {u"a; ", {u"a"}},
        {u"zwei Worte;x", {u"zwei", u"Worte", u"x"}},
        {u"\"a; \"\"b\"\"\"c;\"\";d\"e", {u"a; \"b\"", u"c", u"", u"d\"e"}},
        {u";\"offen", {u"", u"offen"}},
        {TextView(u"a\0b", 3), {u"a", u"b"}},
    };
    std::vector<Text> list = {u"left over"};
    for (const auto& [text, fields] : cases) {
        SplitDelimited(u';', text, list);
        EXPECT_EQ(list, fields) << ToUtf8(text);
    }
}

TEST(Skin, TakesTheLastMatchBeforeTheFirstFault) {
    const std::string blue = Line("blau", "1");
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"Kopf\r\n" + blue + "\r\n" + Line("BLAU", "2") + "\r\n" + Line("rot", "3") + "\r\n", 2},
        {"Kopf\r" + Line("rot", "kaputt") + '\r' + blue, 1},
        {"Kopf\n" + blue + "\n\n" + Line("blau", "2"), 1},
        {"Kopf\n" + blue + "\n0;blau\n" + Line("blau", "2"), 1},
        {"Kopf\n" + Line("blau", "$FF00000f"), -16777201},
        {"Kopf\n" + Line("blau", "-$10"), -16},
        {"Kopf\n" + Line("blau", "+12"), 12},
        {"Kopf\n" + Line("blau", "$100000000"), std::nullopt},
        {"Kopf\n" + Line("blau", "$"), std::nullopt},
        {"Kopf\n" + Line("blau grau", "1"), std::nullopt},
        {"Kopf\n\n" + blue, std::nullopt},
        {blue, std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [list, value4] : cases) {
        TSkin skin;
        const bool usable = ParseSkinList(list, u"Blau", skin);
        EXPECT_EQ(usable ? std::optional(skin.Value4) : std::nullopt, value4) << list;
    }
}

TEST(Skin, KeepsTheFieldsBeforeAFaultButIsUnfitWithoutItsColours) {
    TSkin skin;
    skin.Value9 = 99;
    EXPECT_FALSE(ParseSkinList("Kopf\n0;gr\xFCn;text;3;4;5;6;7;8;x;10;11;12;13;14;15;bild", u"grün", skin));
    EXPECT_THAT(skin, testing::FieldsAre(u"grün", u"text", 3, 4, 5, 6, 7, 8, 99, 0, 0, 0, 0, 0, 0, u""));

    EXPECT_TRUE(ParseSkinList("Kopf\n" + Line("a", "4"), u"a", skin));
    EXPECT_THAT(skin, testing::FieldsAre(u"a", u"text", 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, u"bild"));
}

class SkinPicture : public TSandboxTest {};

TEST_F(SkinPicture, IsLookedForInBothFoldersInOrder) {
    TSkin skin;
    skin.Picture = u"blau";
    EXPECT_EQ(FindHeaderPicture(skin), u"");
    for (const char* file : {"Program Files/ZEP/dorvalis2000/skins/blauuf.png", "Program Files/ZEP/skins/blauuf.png"}) {
        PutFile(DriveC / file, "");
        EXPECT_EQ(NativePath(FindHeaderPicture(skin)), DriveC / file);
    }
}

}  // namespace
}  // namespace zep
