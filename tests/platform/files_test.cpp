#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "platform/errors.h"
#include "platform/file_stream.h"
#include "platform/memory_stream.h"
#include "platform/path.h"
#include "tests/support/eventually.h"
#include "tests/support/faults.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

namespace fs = std::filesystem;

using Files = TSandboxTest;

TEST_F(Files, OddNamesAreListedAndOpenedExactly) {
    const TTree odd = {{"a:b", "1"}, {"a;b", "2"}, {"*?", "3"}, {"a\\b", "4"}, {"\xE4\xFF", "5"}, {"😀 ", "6"}};
    PutTree(DriveC / "from", odd);
    MakeFolders(u"c:\\to");
    for (const TFolderEntry& entry : ListFolder(u"c:\\from")) {
        CopyFile(JoinPath(u"c:\\FROM", entry.Name), JoinPath(u"c:\\to", entry.Name));
    }
    EXPECT_EQ(TreeOf(DriveC / "to"), odd);
}

TEST_F(Files, ListingFollowsLinksExceptRoundALoop) {
    PutTree(".", {{"top/.hidden", "123"}, {"other/file", ""}});
    fs::permissions("top/.hidden", fs::perms::owner_read);
    fs::create_directory_symlink("../other", "top/across");
    fs::create_directory_symlink("../top", "other/back");
    fs::create_symlink("nowhere", "top/dangling");
    ::mkfifo("top/pipe", 0600);

    const auto top = ListFolder(u"top");
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0].Status.Size, 3);
    EXPECT_EQ(top[0].Status.Attributes, kAttrArchive | kAttrHidden | kAttrReadOnly);
    EXPECT_TRUE(top[1].Status.IsFolder());
    EXPECT_THAT(ListFolder(u"top\\across"), testing::ElementsAre(testing::Field(&TFolderEntry::Name, u"file")));
    EXPECT_EQ(ListFolder(u"top/../other").size(), 2);
    EXPECT_TRUE(NameIsTaken(u"top/dangling"));
    EXPECT_THROW(TFileStream(u"top/pipe", TFileMode::Read), EFOpenError);
}

TEST_F(Files, FailuresNameThePathAndTheReason) {
    PutFile("folder/file", "x");
    const std::pair<TFileOperation, std::function<void()>> cases[] = {
        {TFileOperation::List, [] { ListFolder(u"folder"); }},
        {TFileOperation::Status, [] { ListFolder(u"folder"); }},
        {TFileOperation::Status, [] { FileExists(u"folder/file"); }},
        {TFileOperation::Read, [] { ReadWholeFile(u"folder/file"); }},
        {TFileOperation::Write, [] { WriteWholeFile(u"folder/file", "y"); }},
        {TFileOperation::Close, [] { WriteWholeFile(u"folder/file", "y"); }},
        {TFileOperation::MakeFolder, [] { MakeFolders(u"folder/new"); }},
    };
    for (const auto& [operation, work] : cases) {
        const TFaultScope fault(operation, "", EACCES);
        EXPECT_THAT(work, AllOf(FailsWith<ESystemError>("\"folder"), FailsWith<ESystemError>("Permission denied")));
    }
    EXPECT_THAT([] { TFileStream(u"/dev/full", TFileMode::Create).WriteBuffer(AsBytes("x")); },
                FailsWith<EWriteError>("No space left"));
}

TEST_F(Files, AFileStreamBehavesLikeMemoryDespiteItsReadAhead) {
    TFileStream file(u"file", TFileMode::CreateNew);
    TMemoryStream memory;
    std::mt19937 random(1);
    for (unsigned step = 0; step < 2000; ++step) {
        const std::size_t size = 1 + random() % (step % 7 == 0 ? 70'000 : 300);
        if (step % 3 == 0) {
            memory.SetPosition(static_cast<std::int64_t>(random() % 100'000));
            file.SetPosition(memory.Position());
        }
        if (step % 5 == 0) {
            const std::string data = RandomData(size, step);
            memory.WriteBuffer(AsBytes(data));
            file.WriteBuffer(AsBytes(data));
        } else if (step % 11 == 0) {
            memory.WriteZeros(static_cast<std::int64_t>(size));  // over bytes, or beyond the end as a hole
            file.WriteZeros(static_cast<std::int64_t>(size));
        } else {
            TBytes expected(size);
            TBytes found(size);
            ASSERT_EQ(file.Read(found), memory.Read(expected));
            ASSERT_EQ(found, expected);
        }
    }
    EXPECT_EQ(file.Size(), memory.Size());
    EXPECT_THROW(file.SetPosition(-1), EStreamError);
    EXPECT_THROW(memory.CopyFrom(file, file.Size() + 1), EReadError);
}

TEST_F(Files, ZerosAtTheEndOfAFileAreAHoleUnlessTheDiskRefusesOne) {
    constexpr std::int64_t kZeros = 8 << 20;
    for (const int refusal : {0, EPERM}) {
        const TFaultScope fault(TFileOperation::Resize, "", refusal);
        TFileStream file(u"file", TFileMode::Create);
        file.WriteBuffer(AsBytes("x"));
        file.WriteZeros(kZeros);
        file.WriteBuffer(AsBytes("y"));
        file.Close();
        EXPECT_TRUE(ContentOf("file") == "x" + std::string(kZeros, '\0') + "y") << refusal;
        struct stat status {};
        ASSERT_EQ(::stat("file", &status), 0);
        EXPECT_EQ(status.st_blocks * 512 >= kZeros, refusal != 0) << refusal;
    }
}

TEST_F(Files, AFileThatAServerHasLentOutIsWaitedFor) {
    PutFile("file", "x");
    const int server = ::open("file", O_RDWR);
    ::fcntl(server, F_SETSIG, SIGURG);  // which nobody minds
    ASSERT_EQ(::fcntl(server, F_SETLEASE, F_WRLCK), 0);
    const std::jthread giveBack([server] {
        EXPECT_TRUE(Eventually([&] { return ::fcntl(server, F_GETLEASE) != F_WRLCK; }));
        ::close(server);
    });
    EXPECT_EQ(ReadWholeFile(u"file"), "x");
}

TEST_F(Files, AnotherUsersFileCountsAsProtected) {
    PutFile("file", "x");
    const TFaultScope fault(TFileOperation::Open, "", EACCES);
    EXPECT_THROW(RefuseReadOnly(u"file"), EFCreateError);
}

}  // namespace
}  // namespace zep
