#include "burner/disc/disc_master.h"

#include <thread>

#include "tests/burner/joliet_tree.h"
#include "tests/support/sample_data.h"

namespace zep {
namespace {

namespace fs = std::filesystem;
using enum TDiscResult;

struct TListener : IDiscMasterProgressEvents {
    TDiscResult QueryCancel(bool& cancel) override {
        cancel = Cancel;
        return Note('?');
    }
    TDiscResult NotifyPnPActivity() override { return Note('!'); }
    TDiscResult NotifyAddProgress(int completed, int total) override { return Note(completed == total ? 'A' : 'a'); }
    TDiscResult NotifyBlockProgress(int completed, int total) override { return Note(completed == total ? 'B' : 'b'); }
    TDiscResult NotifyTrackProgress(int, int) override { return Note('t'); }
    TDiscResult NotifyPreparingBurn(int) override { return Note('p'); }
    TDiscResult NotifyClosingDisc(int) override { return Note('c'); }
    TDiscResult NotifyBurnComplete(TDiscResult result) override { return Note(result == Ok ? '+' : '-'); }
    TDiscResult NotifyEraseComplete(TDiscResult result) override { return Note(result == Ok ? 'E' : 'e'); }

    TDiscResult Note(char event) {
        EXPECT_EQ(std::this_thread::get_id(), Thread);
        Events += event;
        return Ok;
    }

    bool Cancel = false;
    std::string Events;
    std::thread::id Thread = std::this_thread::get_id();
};

class DiscMaster : public TSandboxTest {
protected:
    void SetUp() override {
        std::uintptr_t cookie = 0;
        std::vector<IDiscRecorder*> recorders;
        ASSERT_EQ(Master->Open(), Ok);
        ASSERT_EQ(Master->ProgressAdvise(Listener, cookie), Ok);
        ASSERT_EQ(Master->SetActiveDiscMasterFormat(TDiscFormat::Joliet, Joliet), Ok);
        ASSERT_EQ(Master->EnumDiscRecorders(recorders), Ok);
        Recorder = recorders.at(0);
        ASSERT_EQ(Master->SetActiveDiscRecorder(*Recorder), Ok);
    }

    TDiscResult Add(const TTree& tree, bool overwrite = true) {
        const fs::path storage = "storage" + std::to_string(++Storages);
        PutTree(storage, tree);
        return Joliet->AddData(TextOf(storage), overwrite);
    }

    TDiscResult Record() { return Master->RecordDisc(false, true); }

    const TEnvironmentScope Image{"ZEP_DISC_IMAGE", "disc.iso"};
    TListener Listener;
    const std::unique_ptr<IDiscMaster> Master = CreateDiscMaster();
    IJolietDiscMaster* Joliet = nullptr;
    IDiscRecorder* Recorder = nullptr;
    int Storages = 0;
};

TEST_F(DiscMaster, EveryNameThatItTakesComesBackUnchanged) {
    TTree tree;
    const auto add = [&tree](const std::string& name) {
        tree["files/" + name] = name;
        tree["folders/" + name + "/x"] = name;
    };
    for (const char* name : {"a", "A", "a.txt", "A.TXT", ".hidden", "..a", "a..b", " a", "a ", "\"<|>\"", "Öl€語"})
        add(name);
    for (std::size_t length = 61; length <= 64; ++length) {
        add(std::string(length, 'n'));
        for (const std::size_t dot : {0UL, 1UL, 30UL, length - 5, length - 4, length - 2}) {
            add(std::string(length, 'n').replace(dot, 1, "."));
        }
    }
    std::string deep;
    for (int level = 0; level < 12; ++level) deep += std::string(40, 'd') + '/';
    tree[deep + "bottom.txt"] = "deep";

    ASSERT_EQ(Add(tree), Ok);
    ASSERT_EQ(Record(), Ok);
    EXPECT_THAT(JolietTreeOf("disc.iso"), testing::ContainerEq(tree));
}

TEST_F(DiscMaster, RefusesEveryOtherNameAndKeepsNothingOfThatFolder) {
    const std::string tooLong(65, 'n');
    for (const std::string name : {tooLong.c_str(), "a*", "a:b", "a;1", "a?", "a\\b", "a\tb", "a.", "\xE4", "😀"}) {
        EXPECT_EQ(Add({{"0", "fine"}, {"sub/" + name, ""}}), BadJolietName) << name;
        EXPECT_EQ(Add({{name + '/', ""}}), BadJolietName) << name;
    }
    EXPECT_EQ(Record(), InvalidImage);
    EXPECT_FALSE(fs::exists("disc.iso"));
}

TEST_F(DiscMaster, MergesFoldersAndReplacesFilesOnlyWhenAllowed) {
    ASSERT_EQ(Add({{"a", "1"}}), Ok);
    EXPECT_EQ(Add({{"a", "2"}}, false), NameExists);
    ASSERT_EQ(Add({{"cleared", "1"}}), Ok);
    ASSERT_EQ(Master->ClearFormatContent(), Ok);
    ASSERT_EQ(Add({{"sub/a", "old"}, {"sub/b", "kept"}}), Ok);
    ASSERT_EQ(Add({{"sub/a", "new"}}), Ok);
    ASSERT_EQ(Record(), Ok);
    EXPECT_EQ(JolietTreeOf("disc.iso"), (TTree{{"sub/a", "new"}, {"sub/b", "kept"}}));
}

TEST_F(DiscMaster, DatesFilesAndFoldersByTheirOwnTimes) {
    PutTree("storage", {{"a", "1"}, {"sub/b", "2"}, {"sub/empty/", ""}});
    const TTimes times = {{"", 946'684'799},
                          {"a", 1'000'000'001},
                          {"sub/", 1'100'000'003},
                          {"sub/b", 1'200'000'005},
                          {"sub/empty/", 1'300'000'007}};
    SetTimes("storage", times);
    ASSERT_EQ(Joliet->AddData(u"storage", true), Ok);
    ASSERT_EQ(Record(), Ok);
    EXPECT_EQ(JolietTimesOf("disc.iso"), times);
}

TEST_F(DiscMaster, WritesAWrittenDiscAgainOnlyAfterErasing) {
    ASSERT_EQ(Add({{"a", "1"}, {"b", "2"}}), Ok);
    ASSERT_EQ(Record(), Ok);
    EXPECT_THAT(Listener.Events, testing::MatchesRegex("aAp[?][?bBc]*Bt[+]"));
    const std::string first = ContentOf("disc.iso");

    EXPECT_EQ(Master->SetActiveDiscRecorder(*Recorder), DiscFull);
    ASSERT_EQ(Add({{"c", "3"}}), Ok);
    EXPECT_EQ(Record(), TDiscResult{0x80040210});
    EXPECT_EQ(Recorder->Erase(false), NotOpened);
    EXPECT_TRUE(ContentOf("disc.iso") == first);

    ASSERT_EQ(Recorder->OpenExclusive(), Ok);
    EXPECT_EQ(Recorder->Erase(false), Ok);
    EXPECT_EQ(Recorder->Close(), Ok);
    EXPECT_EQ(Listener.Events.back(), 'E');
    ASSERT_EQ(Add({{"d", "4"}}), Ok);
    ASSERT_EQ(Record(), Ok);
    EXPECT_EQ(JolietTreeOf("disc.iso"), (TTree{{"d", "4"}}));
}

TEST_F(DiscMaster, AFileThatFailsDuringTheBurnFailsTheBurn) {
    for (const bool vanishes : {true, false}) {
        ASSERT_EQ(Add({{"a", RandomData(100'000)}}), Ok);
        const fs::path file = "storage" + std::to_string(Storages) + "/a";
        fs::remove(file);
        if (!vanishes) PutFile(file, "shorter");
        fs::remove("disc.iso");
        EXPECT_EQ(Record(), CannotWriteToMedia);
        EXPECT_EQ(Listener.Events.back(), '-');
    }
}

// One that stayed behind would work on a drive that has been freed.
TEST_F(DiscMaster, NoThreadOutlivesAFailedBurn) {
    const auto threads = [] { return std::distance(fs::directory_iterator("/proc/self/task"), {}); };
    ASSERT_EQ(Add({{"a", RandomData(100'000)}}), Ok);
    fs::create_symlink("/dev/full", "disc.iso");
    const auto before = threads();
    EXPECT_EQ(Record(), CannotWriteToMedia);
    EXPECT_LE(threads(), before);
}

TEST_F(DiscMaster, LeavesTheDiscBlankForTooMuchDataOrASimulation) {
    PutFile("large/a", "");
    fs::resize_file("large/a", 710 << 20);
    ASSERT_EQ(Joliet->AddData(u"large", true), Ok);
    EXPECT_EQ(Record(), DiscFull);

    ASSERT_EQ(Add({{"a", "1"}}), Ok);
    EXPECT_EQ(Master->RecordDisc(true, false), Ok);
    EXPECT_EQ(Master->SetActiveDiscRecorder(*Recorder), Ok);
}

TEST_F(DiscMaster, StopsOnRequestAndLetsGoOfTheRecorder) {
    ASSERT_EQ(Add({{"a", RandomData(8 << 20)}}), Ok);
    Listener.Cancel = true;
    EXPECT_EQ(Record(), UserAbort);
    EXPECT_EQ(Recorder->OpenExclusive(), Ok);
}

}  // namespace
}  // namespace zep
