#include "platform/files.h"

#include <kvr32d.h>
#include <zlib.h>

#include "library/file_coding.h"
#include "library/single_file_zip.h"
#include "tests/support/faults.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

namespace fs = std::filesystem;

using FileExports = TSandboxTest;

std::string Compressed(const std::string& content) {
    uLongf size = compressBound(content.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
              content.size(), Z_BEST_COMPRESSION);
    return packed.substr(0, size);
}

std::string Uncompressed(const std::string& packed, uLongf size) {
    std::string content(size, '\0');
    uLong used = packed.size();
    EXPECT_EQ(uncompress2(reinterpret_cast<Bytef*>(content.data()), &size,
                          reinterpret_cast<const Bytef*>(packed.data()), &used),
              Z_OK);
    EXPECT_EQ(used, packed.size());
    return content.substr(0, size);
}

TEST_F(FileExports, PathsAreSplitAtTheLastSeparatorOrColon) {
    const std::array<std::string, 4> cases[] = {
        {"c:\\a.b\\c.tar.gz", "c:\\a.b\\", "c.tar.gz", ".gz"},
        {"/a.b/c", "/a.b/", "c", ""},
        {"lpt1:.x", "lpt1:", ".x", ".x"},
        {"name.", "", "name.", "."},
        {"a\\", "a\\", "", ""},
    };
    for (const auto& c : cases) {
        char name[20], extension[20], folder[20] = {};
        c[0].copy(folder, sizeof folder);
        EXPECT_EQ(KVR_SPLITPATH(folder, name, extension, folder), 0);
        EXPECT_EQ((std::array<std::string, 4>{c[0], folder, name, extension}), c);
    }
}

TEST_F(FileExports, TheShortNameIsANativePathToWhatExists) {
    PutFile(DriveC / "Daten/Lange Datei.mdb", "");
    char path[KVR_PATH_SIZE];
    const int length = KVR_DOSFILENAME("C:\\DATEN\\lange datei.MDB", path);
    EXPECT_EQ(std::string(path, length), DriveC / "Daten/Lange Datei.mdb");
    EXPECT_EQ(KVR_DOSFILENAME("c:\\fehlt", path), 0);
    EXPECT_STREQ(path, "");
}

TEST_F(FileExports, TheFirstLineThatHoldsTheUpperCaseTextIsFound) {
    const std::string padding(65530, '-');  // so that a match lies across two reads
    PutFile("file", padding + "\nKunde Meier\r\nKUNDE zwei\n\nM\xFCller\nletzte");
    const std::pair<const char*, std::string> cases[] = {
        {"KUNDE", "Kunde Meier"}, {"M\xFCL", "M\xFCller"}, {"LETZT", "letzte"}, {"Kunde", ""}, {"", ""}, {"R\r", ""},
    };
    for (const auto& [text, expected] : cases) {
        char line[20] = "untouched";
        EXPECT_EQ(KVR_FINDSTRINGINFILE("file", text, line, 0), std::ssize(expected)) << text;
        EXPECT_EQ(line, expected.empty() ? "untouched" : expected);
    }
    char line[1];
    EXPECT_EQ(KVR_FINDSTRINGINFILE("missing", "", line, 0), -1);
}

TEST_F(FileExports, AZippedFileIsOneFastZlibStreamAlsoInPlace) {
    for (const std::string& content : {std::string(), SampleText(300'000), RandomData(8192), std::string(1 << 20, 0)}) {
        SCOPED_TRACE(content.size());
        PutFile("file", content);
        ASSERT_EQ(KVR_ZIPFILE("file", "./file", KVR_OVERWRITE), 0);
        EXPECT_THAT(ContentOf("file"), testing::StartsWith("\x78\x01"));
        EXPECT_TRUE(Uncompressed(ContentOf("file"), content.size()) == content);

        PutFile("file", Compressed(content) + "ignored");
        ASSERT_EQ(KVR_UNZIPFILE("file", "file", KVR_OVERWRITE), 0);
        EXPECT_TRUE(ContentOf("file") == content);
    }
}

TEST_F(FileExports, TheModeDecidesOnlyAboutAnExistingDestination) {
    PutFile("source", Compressed("new"));
    EXPECT_EQ(KVR_UNZIPFILE("source", "c:\\a\\b\\kept", KVR_KEEP), 0);
    EXPECT_EQ(KVR_UNZIPFILE("source", "c:\\a\\b\\asked", KVR_ASK), 0);
    EXPECT_EQ(KVR_ZIPFILE("source", "c:\\A\\B\\KEPT", KVR_KEEP), -1);
    EXPECT_EQ(KVR_ZIPFILE("source", "missing/../beside", KVR_KEEP), 0);
    PutFile(DriveC / "a/other", "old");
    EXPECT_EQ(KVR_UNZIPFILE("source", "c:\\a\\other", 77), 0);
    EXPECT_EQ(TreeOf(DriveC / "a"), (TTree{{"b/kept", "new"}, {"b/asked", "new"}, {"other", "new"}}));
}

TEST_F(FileExports, ADamagedOrCutStreamLeavesTheDestination) {
    const std::string packed = Compressed(SampleText(50'000));
    std::string wrongSum = packed;
    wrongSum.back() ^= 1;
    PutFile("out/file", "old");
    for (const std::string& bad :
         {wrongSum, packed.substr(0, packed.size() - 1), packed.substr(0, 4096), {}, {"text"}}) {
        PutFile("bad", bad);
        EXPECT_EQ(KVR_UNZIPFILE("bad", "out/file", KVR_OVERWRITE), -1) << bad.size();
        EXPECT_EQ(TreeOf("out"), (TTree{{"file", "old"}}));
    }
}

TEST_F(FileExports, CodingShiftsWholeBlocksAndLeavesTheTail) {
    PutFile("file", "0123456789");
    EXPECT_EQ(KVR_CODEFILE("file", "\x01\x02\xFF\x10"), 0);
    EXPECT_EQ(ContentOf("file"), "131C575G89");

    const std::string content = RandomData(200'003);
    for (const std::size_t length : {1, 7, 70'000, 200'003, 200'004}) {
        const std::string key = SampleText(length);
        std::string coded = content;
        for (std::size_t i = 0; i < content.size() / length * length; ++i) coded[i] += key[i % length];
        PutFile("file", content);
        EXPECT_EQ(KVR_CODEFILE("file", key.c_str()), 0);
        EXPECT_TRUE(ContentOf("file") == coded) << length;
        EXPECT_EQ(KVR_ENCODEFILE("file", key.c_str()), 0);
        EXPECT_TRUE(ContentOf("file") == content) << length;
    }
}

TEST_F(FileExports, WhatCannotBeDoneIsReportedAndChangesNothing) {
    const TTree tree = {{"file", Compressed("")}, {"locked", "old"}};
    PutTree(".", tree);
    fs::permissions("locked", fs::perms::owner_read);
    const std::pair<const char*, const char*> transfers[] = {
        {"missing", "file"}, {"file", "locked"}, {"file", "file/below"}, {"file", "."}, {"file", ""}};
    for (const auto& [source, destination] : transfers) {
        SCOPED_TRACE(destination);
        EXPECT_EQ(KVR_COPYFILE(source, destination), 0);
        EXPECT_EQ(KVR_ZIPFILE(source, destination, KVR_OVERWRITE), -1);
        EXPECT_EQ(KVR_UNZIPFILE(source, destination, KVR_OVERWRITE), -1);
    }
    EXPECT_EQ(KVR_CODEFILE("file", ""), -1);
    EXPECT_EQ(KVR_CODEFILE("locked", "k"), -1);
    EXPECT_EQ(KVR_ENCODEFILE("missing", "k"), -1);
    EXPECT_EQ(KVR_CODEFILE("", "k"), 0);
    EXPECT_EQ(KVR_COPYFILE("file", "./file"), 1);
    EXPECT_EQ(TreeOf("."), tree);
}

// A new file takes the name, as on a system where the old one is deleted first; what the link led to stays.
TEST_F(FileExports, ALinkAtTheDestinationGivesWayToTheNewFile) {
    PutTree(".", {{"source", Compressed("new")}, {"old", "old"}, {"locked", "locked"}});
    fs::permissions("locked", fs::perms::owner_read);
    const std::function<int(const char*)> transfers[] = {
        [](const char* destination) { return KVR_COPYFILE("source", destination) == 1 ? 0 : -1; },
        [](const char* destination) { return KVR_ZIPFILE("source", destination, KVR_OVERWRITE); },
        [](const char* destination) { return KVR_UNZIPFILE("source", destination, KVR_OVERWRITE); },
    };
    for (const auto& transfer : transfers) {
        for (const char* target : {"old", "locked", "missing"}) {
            SCOPED_TRACE(target);
            fs::remove("link");
            fs::create_symlink(target, "link");
            EXPECT_EQ(transfer("link"), 0);
            EXPECT_EQ(fs::symlink_status("link").type(), fs::file_type::regular);
        }
        EXPECT_EQ(ContentOf("old"), "old");
        EXPECT_EQ(ContentOf("locked"), "locked");
        EXPECT_FALSE(fs::exists("missing"));
    }

    // Coding changes a file in place, so it changes the one behind the link.
    fs::remove("link");
    fs::create_symlink("old", "link");
    EXPECT_EQ(KVR_CODEFILE("link", "\x01"), 0);
    EXPECT_TRUE(fs::is_symlink("link"));
    EXPECT_EQ(ContentOf("old"), "pme");
}

TEST_F(FileExports, AFailureAtAnyStepRaisesAndLeavesTheOldFile) {
    const std::string old = Compressed(SampleText(20'000));
    PutFile(DriveC / "locked", "new");
    fs::permissions(DriveC / "locked", fs::perms::owner_read);
    TZIP zip;
    const std::function<void()> works[] = {
        [&] { zip.CompressFile(u"file", u"file"); },
        [&] { zip.DecompressFile(u"file", u"file"); },
        [] { CodeFileBytes(u"file", "key"); },
        [] { CopyFile(u"c:\\locked", u"file"); },
    };
    for (const auto& work : works) {
        int failures = 0;
        const int steps = FailEachOperationInTurn(
            [&] {
                fs::remove("file");
                PutFile("file", old);
            },
            work,
            [&](bool threw) {
                failures += threw;
                EXPECT_EQ(TreeOf(".") == (TTree{{"file", old}}), threw);
            });
        EXPECT_EQ(failures, steps);
    }
}

}  // namespace
}  // namespace zep
