#include "engine/base/names.h"

#include <gmock/gmock.h>

#include "engine/base/masks.h"

namespace zep {
namespace {

TEST(Names, KindOfPath) {
    using enum TPathKind;
    const std::pair<TextView, TPathKind> cases[] = {
        {u"a.txt", pkNameOnly}, {u"ab:c", pkNameOnly},          {u"sub/a", pkRelative},
        {u"\\a", pkRelative},   {u"a\\\\b", pkRelative},        {u"C:a", pkAbsolute},
        {u"c:\\a", pkAbsolute}, {u"\\\\srv\\x\\a", pkAbsolute}, {u"/tmp/a", pkAbsolute},
    };
    for (const auto& [path, kind] : cases) EXPECT_EQ(PathKindOf(path), kind) << ToUtf8(path);
}

TEST(Names, PathsSplitIntoDriveFolderAndName) {
    const std::pair<TextView, std::string> cases[] = {
        {u"\\\\srv\\share\\dir\\sub\\f", R"(\\srv\share|dir\sub\|f)"},
        {u"C:/dir/f", R"(C:|dir\|f)"},
        {u"C:f", "C:||f"},
        {u"/tmp//ab:c/d:e", R"(|\tmp\\ab:c\|d:e)"},
    };
    for (const auto& [path, expected] : cases) {
        const TPathParts parts = SplitPathParts(path);
        EXPECT_EQ(ToUtf8(parts.Drive + u'|' + parts.Folder + u'|' + parts.Name), expected);
    }
    std::vector<Text> names;
    for (const TextView folder : {u"a\\b\\", u"", u"c"}) SplitFolderNames(folder, names);
    EXPECT_THAT(names, testing::ElementsAre(u"a", u"b", u"c"));
}

TEST(Names, BackslashIsAddedWhereANameEnds) {
    for (const TextView complete : {u"", u"C:", u"C:\\x\\", u"/tmp/"}) EXPECT_EQ(AddBackslash(complete), complete);
    EXPECT_EQ(AddBackslash(u"C:\\x:"), u"C:\\x:\\");
}

TEST(Masks, Patterns) {
    const std::tuple<TextView, TextView, bool> cases[] = {
        {u"ABC.TXT", u"*.TXT", true}, {u"ABC.TXT", u"*.txt", false},
        {u"ABC", u"*.*", true},       {u"ABC", u"*.?*", false},
        {u"", u"*", false},           {u"", u"", true},
        {u"A", u"", false},           {u"AB", u"A?", true},
        {u"A", u"A?", false},         {u"ABC", u"A*C*", true},
        {u"ABC", u"*B", false},       {u"AABAC", u"*A?", true},
        {u"*A", u"*B", false},        {u"*AB", u"*B", true},
    };
    for (const auto& [text, pattern, matches] : cases) {
        EXPECT_EQ(MatchesPattern(text, pattern), matches) << ToUtf8(text) << ' ' << ToUtf8(pattern);
    }
    EXPECT_FALSE(MatchesPattern(Text(5000, u'a'), u"*a*a*a*a*a*a*a*a*a*a*b")) << "and does not take for ever";
}

TEST(Masks, FolderPartCountsOnlyWhenTheMaskHasOne) {
    EXPECT_TRUE(FileMatchesMask(u"C:\\Data\\a.txt", u"*.TXT"));
    EXPECT_TRUE(FileMatchesMask(u"C:\\Data\\a.txt", u"C:\\DATA\\*.TXT"));
    EXPECT_FALSE(FileMatchesMask(u"C:\\Data\\a.txt", u"D:\\*.TXT"));
    EXPECT_FALSE(FileMatchesMask(u"ä.txt", u"Ä.*"));
}

}  // namespace
}  // namespace zep
