#include "platform/replacement_batch.h"

#include "platform/errors.h"
#include "tests/support/faults.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

using Batch = TSandboxTest;

// The numbers of the entries that failed, and their messages.
struct TFailures {
    std::vector<std::size_t> Entries;
    std::vector<std::string> Messages;

    TReplacementBatch::TFailure Recorder() {
        return [this](std::size_t entry, const std::exception& error) {
            Entries.push_back(entry);
            Messages.emplace_back(error.what());
        };
    }
};

std::unique_ptr<TFileReplacement> Successor(TextView target, std::string_view content) {
    auto successor = std::make_unique<TFileReplacement>(target);
    successor->Stream().WriteBuffer(AsBytes(content));
    return successor;
}

void Add(TReplacementBatch& batch, TextView target, std::string_view content) {
    auto successor = Successor(target, content);
    ASSERT_TRUE(batch.Add(successor));
}

const TTree kOld = {{"a", "old a"}, {"sub/b", "old b"}, {"c", "old c"}};

TEST_F(Batch, WaitsOnceBeforeTheFirstRenameAndRenamesInOrder) {
    PutTree(".", kOld);
    std::vector<std::pair<TFileOperation, std::string>> operations;
    const TFaultScope watch([&](TFileOperation operation, const std::string& path) {
        if (operation == TFileOperation::Flush || operation == TFileOperation::Rename) {
            operations.emplace_back(operation, fs::path(path).filename());
        }
        return 0;
    });
    TReplacementBatch batch;
    Add(batch, u"a", "first a");
    Add(batch, u"sub/b", "new b");
    Add(batch, u"a", "last a");
    EXPECT_EQ(TreeOf(Work).size(), kOld.size() + 3) << "the successors wait beside the old files";
    TFailures failures;
    batch.Commit(failures.Recorder());

    ASSERT_EQ(operations.size(), 4U);
    EXPECT_EQ(operations[0].first, TFileOperation::Flush);
    EXPECT_THAT(std::vector(operations.begin() + 1, operations.end()),
                ElementsAre(std::pair(TFileOperation::Rename, "a"), std::pair(TFileOperation::Rename, "b"),
                            std::pair(TFileOperation::Rename, "a")));
    EXPECT_THAT(failures.Entries, IsEmpty());
    EXPECT_EQ(TreeOf(Work), (TTree{{"a", "last a"}, {"sub/b", "new b"}, {"c", "old c"}}));
    EXPECT_EQ(batch.Count(), 0U);
}

TEST_F(Batch, AFailedFlushRenamesNothingAndFailsEveryEntry) {
    PutTree(".", kOld);
    TReplacementBatch batch;
    Add(batch, u"a", "new a");
    Add(batch, u"sub/b", "new b");
    TFailures failures;
    {
        const TFaultScope fail(TFileOperation::Flush);
        batch.Commit(failures.Recorder());
    }
    EXPECT_THAT(failures.Entries, ElementsAre(0, 1));
    EXPECT_THAT(failures.Messages[1], testing::HasSubstr("sub/b"));
    EXPECT_EQ(TreeOf(Work), kOld);
}

TEST_F(Batch, AFailedRenameFailsAloneAndAFailureThatRaisesEndsTheCommit) {
    for (const bool raises : {false, true}) {
        PutTree(".", kOld);
        TReplacementBatch batch;
        for (const char* name : {"a", "sub/b", "c"}) Add(batch, FromUtf8(name), "new");
        TFailures failures;
        const auto failed = [&](std::size_t entry, const std::exception& error) {
            failures.Recorder()(entry, error);
            if (raises) throw EInOutError("given up", u"", 0);
        };
        const TFaultScope fail(TFileOperation::Rename, "/sub/");
        if (raises) {
            EXPECT_THROW(batch.Commit(failed), EInOutError);
        } else {
            batch.Commit(failed);
        }
        EXPECT_THAT(failures.Entries, ElementsAre(1));
        const TTree expected = {{"a", "new"}, {"sub/b", "old b"}, {"c", raises ? "old c" : "new"}};
        EXPECT_EQ(TreeOf(Work), expected) << raises;
        EXPECT_EQ(batch.Count(), 0U);
    }
}

TEST_F(Batch, HoldsAtMostItsFilesAndBytesAndLetsALargerSuccessorGoAlone) {
    TReplacementBatch batch;
    EXPECT_TRUE(batch.HasRoomFor(TReplacementBatch::kMostBytes * 4)) << "an empty batch takes what fits at all";

    auto large = std::make_unique<TFileReplacement>(u"large");
    large->Stream().SetSize(TReplacementBatch::kMostBytes + 1);
    large->Stream().SetPosition(TReplacementBatch::kMostBytes + 1);
    EXPECT_FALSE(batch.Add(large));
    ASSERT_TRUE(large) << "it stays the caller's";
    EXPECT_EQ(batch.Count(), 0U);

    Add(batch, u"first", std::string(1000, 'x'));
    EXPECT_TRUE(batch.HasRoomFor(TReplacementBatch::kMostBytes - 1000));
    EXPECT_FALSE(batch.HasRoomFor(TReplacementBatch::kMostBytes - 999));
    while (batch.Count() < TReplacementBatch::kMostFiles) Add(batch, FromUtf8(std::to_string(batch.Count())), "");
    EXPECT_FALSE(batch.HasRoomFor(0));
}

TEST_F(Batch, WhateverFailsEachFileIsTheOldOrTheWholeNewOne) {
    const TTree successors = {{"a", "new a"}, {"sub/b", "new b"}};
    std::size_t failed = 0;
    const auto prepare = [&] {
        fs::remove_all(Work / "sub");
        PutTree(".", kOld);
        failed = 0;
    };
    const auto work = [&] {
        TReplacementBatch batch;
        for (const auto& [name, content] : successors) Add(batch, FromUtf8(name), content);
        batch.Commit([&](std::size_t, const std::exception&) { ++failed; });
    };
    const auto judge = [&](bool threw) {
        const TTree tree = TreeOf(Work);
        EXPECT_EQ(tree.size(), kOld.size()) << "no temporary file stays";
        std::size_t replaced = 0;
        for (const auto& [name, content] : successors) {
            EXPECT_THAT(tree.at(name), testing::AnyOf(kOld.at(name), content));
            replaced += tree.at(name) == content;
        }
        if (!threw) {
            EXPECT_EQ(replaced, successors.size() - failed);
        }
    };
    // Each successor is created, written, given permissions and closed; one flush; each is renamed.
    EXPECT_EQ(FailEachOperationInTurn(prepare, work, judge), 11);
}

}  // namespace
}  // namespace zep
