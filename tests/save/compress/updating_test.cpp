// Changing an archive, and what is left when that fails.
#include "engine/base/engine_errors.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "tests/save/compress/zipper_fixture.h"
#include "tests/support/faults.h"
#include "tests/support/streams.h"

namespace zep {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Key;

class Updating : public TZipperTest {
protected:
    // As the Save program does it.
    void FailOnAnyItem() {
        Zipper.OnProcessItemFailure = [](auto&&...) { throw; };
    }

    static TTree FilesBesideTheFolders() {
        TTree files = TreeOf(".");
        std::erase_if(files, [](const auto& file) { return file.first.find('/') != std::string::npos; });
        return files;
    }
};

TEST_F(Updating, EveryKindOfChangeInArchivesOfOtherPrograms) {
    const std::string text = SampleText(5'000);
    const std::pair<std::string, std::string> cases[] = {
        {"zip ../x.zip *", ""},
        {"zip -fz ../x.zip *", ""},
        {"zip -0 -P secret ../x.zip *", "secret"},  // stored items with a data descriptor
        {"7z a -mm=bzip2 ../x.zip *", ""},
    };
    for (const auto& [command, password] : cases) {
        SCOPED_TRACE(command);
        Shell("rm -f x.zip in/*");
        PutTree("in", {{"deleted", text}, {"freshened", "old"}, {"kept", text}, {"moved", "m"}, {"replaced", "old"}});
        Shell("cd in && touch -d 2001-01-01 * && " + command);
        PutTree("in", {{"added", "a"}, {"freshened", "fresh"}, {"replaced", "new"}});
        SetModifiedTime(u"in/freshened", 1'600'000'000);

        Zipper.SetPassword(password);
        Zipper.OpenArchive(u"x.zip");
        Zipper.DeleteFiles(u"deleted");
        Zipper.FreshenFiles(u"fresh*;kept");
        Zipper.Move(Zipper.GetItem(Zipper.FindFile(u"moved")), u"new\\place");
        Zipper.Replace(Zipper.GetItem(Zipper.FindFile(u"replaced")));
        Zipper.AddFiles(u"added", kAnyAttributes);
        Zipper.SetZipfileComment("a comment");
        TMemoryStream stream;
        stream.WriteBuffer(AsBytes("s"));
        Zipper.AddFromStream(u"streamed", &stream);
        Zipper.DeleteFiles(u"added");  // a second save, from the offsets of the first
        Zipper.CloseArchive();

        const TTree expected = {
            {"freshened", "fresh"}, {"kept", text}, {"new/place", "m"}, {"replaced", "new"}, {"streamed", "s"}};
        ExpectEveryoneToUnpack(expected);
        EXPECT_EQ(FileStatus(u"out/freshened")->Attributes, kAttrArchive);
        EXPECT_THAT(Shell("unzip -z x.zip"), testing::HasSubstr("a comment"));
        // Read from a pipe, the archive has only its local headers and data descriptors to go by.
        EXPECT_EQ(UnpackedBy("sh -c 'cat ../x.zip | bsdtar --passphrase secret -xf -'"), expected);
        EXPECT_EQ(FileStatus(u"out/freshened")->ModifiedAt, 1'600'000'000);
    }
    EXPECT_THAT(Failures, ElementsAre());
}

TEST_F(Updating, AStubIsKeptEvenWhileNoItemFollowsIt) {
    PutTree("in", {{"a", "1"}, {"b", "2"}});
    const std::string stub = "MZ" + SampleText(1'000);
    PutFile("x.exe", stub);
    Shell("zip -j y.zip in/a && cat y.zip >> x.exe && zip -A x.exe");
    Zipper.OpenArchive(u"x.exe");
    Zipper.DeleteAt(0);
    Zipper.OpenArchive(u"x.exe");
    Zipper.AddFiles(u"b", kAnyAttributes);
    Zipper.CloseArchive();
    EXPECT_TRUE(ContentOf("x.exe").starts_with(stub + "PK\3\4"));
    EXPECT_EQ(UnpackedBy("unzip ../x.exe"), (TTree{{"b", "2"}}));
}

TEST_F(Updating, AnArchiveInTheCallersStream) {
    Pack({{"large", RandomData(9 << 20)}, {"small", "s"}});
    TMemoryStream stream(AsBytes(ContentOf("x.zip")));
    Zipper.SetStream(&stream);
    for (const TextView doomed : {u"small", u"large"}) {
        Zipper.DeleteFiles(doomed);
        Zipper.Save();
        PutFile("x.zip", ContentOf(stream));
        EXPECT_EQ(Restored().size(), Zipper.Count());
    }
    EXPECT_EQ(stream.Size(), kEndRecordSize);
    Zipper.DiscardArchive();
}

TEST_F(Updating, ACallersFileThatCannotGrowKeepsItsArchive) {
    Pack({{"deleted", "d"}, {"kept", "k"}});
    const std::string before = ContentOf("x.zip");
    TFileStream stream(u"x.zip", TFileMode::ReadWrite);
    Zipper.SetStream(&stream);
    PutFile("in/added", RandomData(300'000));
    Zipper.DeleteFiles(u"deleted");
    Zipper.AddFiles(u"added", kAnyAttributes);
    const TFaultScope smallDisk([](TFileOperation operation, const std::string& path) {
        return operation == TFileOperation::Write && fs::file_size(path) > 100'000 ? ENOSPC : 0;
    });
    EXPECT_THROW(Zipper.Save(), EWriteError);
    EXPECT_TRUE(ContentOf("x.zip") == before);
    Zipper.DiscardArchive();
}

TEST_F(Updating, AFailingItemIsLeftOutOrKeepsItsOldData) {
    Pack({{"replaced", "old"}});
    PutTree("in", {{"replaced", RandomData(600'000)}, {"missing", "m"}, {"new", "n"}});
    Zipper.Replace(Zipper.GetItem(0));
    Zipper.AddFiles(u"missing;new", kAnyAttributes);
    fs::remove("in/missing");
    {
        int reads = 0;
        const TFaultScope lateFault([&](TFileOperation operation, const std::string& path) {
            return operation == TFileOperation::Read && path.ends_with("replaced") && ++reads > 12 ? EIO : 0;
        });
        Zipper.Save();
    }
    Zipper.AddFromStream(u"no stream", nullptr);
    EXPECT_THAT(Failures, ElementsAre("replaced", "missing", "no stream"));
    EXPECT_EQ(Zipper.Count(), 2);
    ExpectEveryoneToUnpack({{"new", "n"}, {"replaced", "old"}});
}

TEST_F(Updating, TheFailureHandlerSeesTheCauseAndMayEndTheSave) {
    PutFile("in/missing", "m");
    AddEverythingToNewArchive();
    fs::remove("in/missing");
    FailOnAnyItem();
    EXPECT_THROW(Zipper.Save(), EFileNotFound);
    EXPECT_THAT(FilesBesideTheFolders(), ElementsAre());
}

TEST_F(Updating, AFullDiskEndsTheSaveAndIsNoItemsFault) {
    PutTree("in", {{"a", RandomData(600'000)}, {"b", "b"}});
    for (const int threshold : {0, 100'000}) {
        Zipper.SetSpanningThreshold(threshold);
        AddEverythingToNewArchive();
        bool isFull = true;  // only once, so that swallowing the failure would let the save succeed
        const TFaultScope fault([&](TFileOperation operation, const std::string&) {
            return operation == TFileOperation::Write && std::exchange(isFull, false) ? ENOSPC : 0;
        });
        EXPECT_THAT([&] { Zipper.Save(); }, FailsWith<EWriteError>("x.zip"));
        Zipper.DiscardArchive();
    }
    EXPECT_THAT(Failures, ElementsAre());
    EXPECT_THAT(FilesBesideTheFolders(), ElementsAre());
}

TEST_F(Updating, AfterAnAbortAtAnyPointTheSaveCanBeRepeated) {
    const TTree tree = {{"a", SampleText(20'000)}, {"kept", "k"}, {"noise", RandomData(20'000)}};
    Pack({{"deleted", "d"}, {"kept", "k"}});
    const TTree before = FilesBesideTheFolders();
    PutTree("in", tree);
    Zipper.DeleteFiles(u"deleted");
    Zipper.AddFiles(u"a;noise", kAnyAttributes);

    int patience = 0;
    const auto answer = [&](std::uint8_t, bool& abort) { abort = patience-- == 0; };
    Zipper.OnArchiveItemProgress = [&](auto&, auto*, std::uint8_t progress, bool& abort) { answer(progress, abort); };
    Zipper.OnArchiveSaveProgress = [&](auto&, std::uint8_t progress, bool& abort) { answer(progress, abort); };
    int aborts = 0;
    for (; Zipper.Archive()->IsDirty; patience = ++aborts) {
        try {
            Zipper.Save();
            EXPECT_EQ(patience, -1);  // only the very last report comes too late
        } catch (const EUserAbort&) {
            ASSERT_EQ(FilesBesideTheFolders(), before);
        }
    }
    EXPECT_GT(aborts, 8);
    EXPECT_THAT(Failures, ElementsAre());
    ExpectEveryoneToUnpack(tree);
}

TEST_F(Updating, WhicheverFileOperationFailsTheOldArchiveSurvives) {
    const TTree tree = {{"noise", RandomData(300'000)}, {"sub/text", SampleText(3'000)}};
    Pack({{"sub/text", tree.at("sub/text")}});
    Zipper.CloseArchive();
    const TTree before = FilesBesideTheFolders();
    PutTree("in", tree);
    FailOnAnyItem();

    const std::function<void()> beginnings[] = {
        [&] { AddEverythingToNewArchive(); },
        [&] {
            Zipper.OpenArchive(u"x.zip");
            Zipper.AddFiles(u"noise", kAnyAttributes);
        },
    };
    for (const auto& begin : beginnings) {
        const auto prepare = [&] {
            Zipper.DiscardArchive();
            PutTree(".", before);
        };
        const auto save = [&] {
            begin();
            Zipper.CloseArchive();
        };
        const int operations = FailEachOperationInTurn(prepare, save, [&](bool threw) {
            EXPECT_THAT(FilesBesideTheFolders(), ElementsAre(Key("x.zip")));
            EXPECT_THAT(threw ? FilesBesideTheFolders() : Restored(), HoldsTheSameAs(threw ? before : tree));
        });
        EXPECT_GT(operations, 20);
    }
}

TEST_F(Updating, NothingBearsTheArchivesNameBeforeItIsComplete) {
    PutFile("in/a", RandomData(300'000));
    PutFile("taken.zip", "no archive at all");
    const TTree before = FilesBesideTheFolders();
    EXPECT_THROW(Zipper.OpenArchive(u"taken.zip"), EUnhandledType);
    {
        TZipper destroyed;
        destroyed.OpenArchive(u"new.zip");
        destroyed.AddFiles(TextOf(Work / "in/a"), kAnyAttributes);
        EXPECT_EQ(destroyed.Count(), 1);
    }
    AddEverythingToNewArchive(u"taken.zip");
    Zipper.DiscardArchive();
    Zipper.NewArchive(u"empty.zip");
    Zipper.CloseArchive();
    EXPECT_EQ(FilesBesideTheFolders(), before);

    Zipper.OnArchiveItemProgress = [&](auto&&...) {
        EXPECT_EQ(ContentOf("taken.zip"), before.at("taken.zip"));
        EXPECT_FALSE(fs::exists("new.zip"));
    };
    AddEverythingToNewArchive(u"new.zip");
    Zipper.Save();
    fs::remove("new.zip");
    AddEverythingToNewArchive(u"taken.zip");
    Zipper.Save();
    EXPECT_THAT(Restored(u"taken.zip"), ElementsAre(Key("a")));
}

// A read-only archive is never written, whether it is updated or started anew. A new archive is a new file, which
// takes the place of a link of its name; an archive that was opened is written back to the file that it was read from.
// A new zip archive is saved the same way whether it is written in one piece or as a set of images.
TEST_F(Updating, AReadOnlyArchiveIsKeptAndALinkGivesWayOnlyToANewOne) {
    PutTree("in", {{"a", "1"}, {"b", "2"}});
    const std::pair<std::string, std::int32_t> cases[] = {{"x.zip", 0}, {"x.zip", 1'000'000}, {"x.tar", 0}};
    for (const auto& [name, threshold] : cases) {
        SCOPED_TRACE(name + " in images of " + std::to_string(threshold));
        Zipper.SetSpanningThreshold(threshold);
        const Text archive = FromUtf8(name);
        const std::string behind = "behind" + name.substr(1);  // where a link leads
        const std::function<void()> update = [&] {
            Zipper.OpenArchive(archive);
            Zipper.AddFiles(u"b", kAnyAttributes);
            Zipper.CloseArchive();
        };
        const std::function<void()> startAnew = [&] {
            AddEverythingToNewArchive(archive);
            Zipper.CloseArchive();
        };
        Zipper.NewArchive(archive);
        Zipper.AddFiles(u"a", kAnyAttributes);
        Zipper.CloseArchive();
        const std::string first = ContentOf(name);

        SetReadOnly(archive, true);
        for (const auto& save : {update, startAnew}) {
            EXPECT_THAT(save, FailsWith<EFCreateError>("schreibgeschützt"));
            Zipper.DiscardArchive();
        }
        EXPECT_TRUE(ContentOf(name) == first);

        fs::rename(name, behind);
        fs::create_symlink(behind, name);
        EXPECT_THAT(update, FailsWith<EFCreateError>("schreibgeschützt"));
        Zipper.DiscardArchive();
        startAnew();
        EXPECT_FALSE(fs::is_symlink(name));
        EXPECT_TRUE(ContentOf(behind) == first);

        fs::remove(name);
        SetReadOnly(FromUtf8(behind), false);
        fs::create_symlink(behind, name);
        update();
        EXPECT_TRUE(fs::is_symlink(name));
        EXPECT_FALSE(ContentOf(behind) == first);
        fs::remove(name);
        fs::remove(behind);
    }

    // Of a set of several images, the last one takes the archive's name by the same rule.
    Zipper.SetSpanningThreshold(100);
    const std::function<void()> startAnew = [&] {
        AddEverythingToNewArchive(u"x.zip");
        Zipper.CloseArchive();
    };
    PutFile("x.zip", "old");
    SetReadOnly(u"x.zip", true);
    EXPECT_THAT(startAnew, FailsWith<EFCreateError>("schreibgeschützt"));
    Zipper.DiscardArchive();
    EXPECT_EQ(ContentOf("x.zip"), "old");
    EXPECT_FALSE(fs::exists("x.z01"));
    fs::rename("x.zip", "behind.zip");
    fs::create_symlink("behind.zip", "x.zip");
    startAnew();
    EXPECT_FALSE(fs::is_symlink("x.zip"));
    EXPECT_TRUE(fs::exists("x.z02"));
    EXPECT_EQ(ContentOf("behind.zip"), "old");
    EXPECT_THAT(Restored(u"x.zip"), ElementsAre(Key("a"), Key("b")));
}

TEST_F(Updating, WhatTheFormatCannotHoldIsRefused) {
    Pack({{"bad\xFF", "1"}, {"back\\slash", "2"}, {"good", "3"}});
    Zipper.Move(Zipper.GetItem(0), FromUtf8("worse\xFF"));
    EXPECT_THAT(Failures, ElementsAre("back\\slash", "bad\xFF", "good"));
    Zipper.SetZipfileComment(std::string(kLongestZipField + 1, 'x'));
    EXPECT_THROW(Zipper.Save(), EEngineException);
    EXPECT_EQ(Restored(), (TTree{{"good", "3"}}));
}

}  // namespace
}  // namespace zep
