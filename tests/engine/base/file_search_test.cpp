#include "engine/base/file_search.h"

#include "engine/base/engine_errors.h"
#include "platform/errors.h"
#include "tests/support/faults.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FileSearch = TSandboxTest;

constexpr bool kRecurse = true;

std::vector<std::string> Found(TextView maskList, std::uint32_t filter = kAnyAttributes, bool recurse = false) {
    std::vector<TFolderEntry> entries;
    FindFilesByMaskList(maskList, filter, entries, recurse);
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const TFolderEntry& entry : entries) names.push_back(ToUtf8(entry.Name));
    return names;
}

TEST_F(FileSearch, FiltersAndVisitsSubfoldersAfterTheirParent) {
    PutTree(".", {{"d/a/x.txt", ""}, {"d/b.TXT", ""}, {"d/c.doc", ""}, {"d/.h/y.txt", ""}, {"d/.z.txt", ""}});
    EXPECT_THAT(Found(u"d\\*.txt", 0, kRecurse), ElementsAre("d\\b.TXT", "d\\a\\x.txt"));
    EXPECT_THAT(Found(u"d\\*.txt", kAttrHidden, kRecurse),
                ElementsAre("d\\.z.txt", "d\\b.TXT", "d\\.h\\y.txt", "d\\a\\x.txt"));
    EXPECT_THAT(Found(u"d\\*.*", kAttrFolder), ElementsAre("d\\a\\", "d\\b.TXT", "d\\c.doc"));
    EXPECT_THAT(Found(u"d\\*.doc ; missing\\*;;d\\b.txt"), ElementsAre("d\\c.doc", "d\\b.TXT"));
    EXPECT_THAT(Found(Text(300, u'x') + u"?;d\\c.*"), ElementsAre("d\\c.doc"));
}

TEST_F(FileSearch, AnExistingFileIsNamedLiterallyAlsoInSubfolders) {
    PutTree(".", {{"a;b", ""}, {"a", ""}, {"x?", ""}, {"xy", ""}, {"s/x?", ""}, {"s/xy", ""}, {" p ", ""}});
    EXPECT_THAT(Found(u"a;b"), ElementsAre("a;b"));
    EXPECT_THAT(Found(u" p "), ElementsAre(" p "));
    EXPECT_THAT(Found(u"x?", 0, kRecurse), ElementsAre("x?", "s\\x?"));
}

TEST_F(FileSearch, OddNamesHideNothingFromAMask) {
    PutTree(".", {{"k;l/*.*", ""}, {"k;l/m", ""}, {"c:/x", ""}});
    EXPECT_THAT(Found(u"k;l\\*.*"), ElementsAre("k;l\\*.*", "k;l\\m"));
    EXPECT_THAT(Found(u"x", 0, kRecurse), ElementsAre(".\\c:\\x"));
}

TEST_F(FileSearch, AFolderThatCannotBeListedIsAnError) {
    PutTree(".", {{"d/locked/x", ""}});
    const TFaultScope fault(TFileOperation::List, "locked", EACCES);
    EXPECT_THAT([] { Found(u"d\\*", 0, kRecurse); }, FailsWith<EInOutError>("locked"));
    EXPECT_THAT(Found(u"d\\*", 0), IsEmpty());
}

TEST_F(FileSearch, NamesComeAsTheDiskSpellsThem) {
    PutFile(DriveC / "Daten/Ärger.mdb", "");
    EXPECT_THAT(Found(u"c:\\daten\\ärger.MDB"), ElementsAre("c:\\daten\\Ärger.mdb"));
    EXPECT_EQ(ShortPathOf(u"c:/daten/ärger.MDB"), u"c:\\Daten\\Ärger.mdb");
    EXPECT_THAT([] { ShortPathOf(u"c:\\none\\x"); }, FailsWith<EEngineException>("Path not found"));
    EXPECT_THROW(ShortPathOf(u"c:\\daten\\x"), EFileNotFound);
}

}  // namespace
}  // namespace zep
