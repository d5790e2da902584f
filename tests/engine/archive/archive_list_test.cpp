#include "engine/archive/archive_list.h"

#include <gmock/gmock.h>

namespace zep {
namespace {

std::unique_ptr<TArchiveItem> Named(TextView name) {
    auto item = std::make_unique<TArchiveItem>();
    item->SetFileName(name);
    return item;
}

TEST(ArchiveList, FindsTheLatestOfEqualNamesThroughEveryChange) {
    TArchiveList list;
    for (const TextView name : {u"ä", u"Data\\A.TXT", u"data\\a.txt"}) list.Add(Named(name));
    EXPECT_EQ(list.Find(u"DATA\\a.TXT"), 2);
    EXPECT_EQ(list.Find(u"Ä"), -1);
    list.Items(2).Action = TArchiveAction::aaDelete;
    EXPECT_TRUE(list.IsActiveDupe(u"data\\a.txt"));

    list.Rename(1, u"moved");
    EXPECT_FALSE(list.IsActiveDupe(u"data\\a.txt"));
    EXPECT_EQ(list.Find(u"moved"), 1);
    list.Put(2, Named(u"put"));
    EXPECT_EQ(list.Find(u"data\\a.txt"), -1);
    list.Delete(0);
    EXPECT_EQ(list.Find(u"put"), 1);
    EXPECT_THROW(list.Delete(2), std::out_of_range);
    EXPECT_THROW(list.Items(-1), std::out_of_range);
    list.Clear();
    EXPECT_EQ(list.Find(u"put"), -1);
}

TEST(ArchiveList, OneThatOwnsNothingFindsTheFirstAndFreesNone) {
    const auto first = Named(u"a");
    const auto second = Named(u"A");
    TArchiveList list(false);
    list.Add(*first);
    list.Add(*second);
    EXPECT_EQ(list.Find(u"A"), 0);
    list.Clear();
    EXPECT_EQ(first->FileName(), u"a");
}

TEST(ArchiveItem, MatchesMasksByItsStoredName) {
    const std::tuple<TextView, TextView, bool> cases[] = {
        {u"docs/a.doc", u"docs\\*; *.TXT", true},
        {u"x\\b.txt", u"docs\\*; *.TXT", true},
        {u"x\\b.doc", u"docs\\*; *.TXT", false},
        {u"a", u"", false},
        {u"docs/a", u"C:\\docs\\*.*", true},
        {u"docs/a", u"/docs/*", true},
        {u"ab:c", u"ab:*", true},
        {u"", u"*.*", true},
    };
    for (const auto& [name, masks, matches] : cases) {
        EXPECT_EQ(Named(name)->MatchesStoredNameEx(masks), matches) << ToUtf8(name) << ' ' << ToUtf8(masks);
    }
}

TEST(ArchiveItem, MatchesMasksByItsDiskName) {
    TArchiveItem item;
    item.DiskFileName = u"z:\\tmp\\a.txt";
    for (const TextView mask : {u"*.txt", u"Z:/tmp/a.*", u"/tmp/*"}) EXPECT_TRUE(item.MatchesDiskName(mask));
    EXPECT_FALSE(item.MatchesDiskName(u"c:\\tmp\\*"));
}

}  // namespace
}  // namespace zep
