#include <sys/stat.h>

#include <map>

#include "engine/base/engine_errors.h"
#include "engine/base/file_search.h"
#include "engine/tarball/compressed_archive.h"
#include "engine/tarball/content_tests.h"
#include "platform/memory_stream.h"
#include "tests/support/faults.h"
#include "tests/support/programs.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"
#include "tests/support/streams.h"

namespace zep {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Counts what is read through it.
class TCountingStream final : public TStream {
public:
    explicit TCountingStream(TStream& data) : FData(data) {}

    std::size_t Read(std::span<std::byte> buffer) override {
        const std::size_t count = FData.Read(buffer);
        BytesRead += static_cast<std::int64_t>(count);
        return count;
    }
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override { return FData.Seek(offset, origin); }
    std::int64_t Size() override { return FData.Size(); }

    std::int64_t BytesRead = 0;

private:
    TStream& FData;
};

class Tarball : public TSandboxTest {
protected:
    Tarball() {
        PutTree("src", Content);
        fs::create_directory("out");
    }

    // The class goes by the name; a ".t…" name is opened as a tar archive.
    std::unique_ptr<TArchive> Open(const std::string& name, TFileMode mode = TFileMode::Read) {
        std::unique_ptr<TTarArchive> archive;
        if (name.ends_with("gz")) {
            archive = std::make_unique<TGzipArchive>(FromUtf8(name), mode);
        } else if (name.ends_with("bz") || name.ends_with("bz2")) {
            archive = std::make_unique<TBzip2Archive>(FromUtf8(name), mode);
        } else {
            archive = std::make_unique<TTarArchive>(FromUtf8(name), mode);
        }
        if (auto* compressed = dynamic_cast<TCompressedArchive*>(archive.get())) {
            compressed->IsCompressedTar = compressed->TarAutoHandle = name.ends_with(".tgz") || name.ends_with(".tbz");
        }
        archive->SetBaseDirectory(u"out");
        archive->OnProcessItemFailure = [this](TEventSender&, TArchiveItem& item, TProcessType, TErrorClass, int code) {
            Failures.emplace_back(ToUtf8(item.FileName()), code);
        };
        archive->Load();
        return archive;
    }

    static TTree UnpackedByJudge(const std::string& name) {
        Shell("rm -rf judged && mkdir judged && bsdtar -C judged -xf " + name);
        return TreeOf("judged");
    }

    const TTree Content = {{"big", RandomData(200'000)},
                           {"empty", ""},
                           {"folder/", ""},
                           {"sub/größe.txt", SampleText(3000)},
                           {"sub/" + std::string(200, 'n'), "long name"}};
    const std::vector<std::pair<std::string, std::string>> TarKinds = {{"a.tar", ""}, {"a.tgz", "z"}, {"a.tbz", "j"}};
    std::vector<std::pair<std::string, int>> Failures;
};

TEST_F(Tarball, RestoresWhatAnotherProgramPacked) {
    Shell("touch -d @1000000001 src/big && chmod 444 src/empty");
    for (const auto& [name, option] : TarKinds) {
        Shell("rm -r out && mkdir out && LC_ALL=C.UTF-8 bsdtar -C src -c" + option + "f " + name + " .");
        const auto archive = Open(name);
        archive->TagItems(u"*");
        archive->TestTaggedItems();
        archive->ExtractFiles(u"*.*");
        EXPECT_EQ(TreeOf("out"), Content) << name;
        EXPECT_EQ(Shell("stat -c %Y out/big && stat -c %a out/empty"), "1000000001\n444\n");
    }
    EXPECT_THAT(Failures, IsEmpty());
}

TEST_F(Tarball, WritesAndChangesWhatAnotherProgramReads) {
    for (const auto& [name, option] : TarKinds) {
        auto archive = Open(name, TFileMode::Create);
        archive->SetBaseDirectory(u"src");
        archive->StoreOptions = {TStoreOption::soRecurse};
        archive->AddFiles(u"*", kAnyAttributes);
        archive->Save();
        EXPECT_EQ(UnpackedByJudge(name), Content) << name;

        TMemoryStream data(AsBytes("streamed"));
        archive->DeleteFiles(u"sub;sub\\*;folder");
        archive->Move(archive->ItemList().Items(archive->FindFile(u"big")), u"moved");
        archive->AddFromStream(u"added", &data);
        archive->ReplaceAt(archive->FindFile(u"moved"));  // no file has that name
        archive->Save();
        EXPECT_EQ(UnpackedByJudge(name), (TTree{{"moved", Content.at("big")}, {"empty", ""}, {"added", "streamed"}}));
        EXPECT_THAT(std::exchange(Failures, {}), ElementsAre(Pair("moved", EFileNotFound().ErrorCode)));
    }
}

TEST_F(Tarball, AStreamOfTheCallerIsRewritten) {
    Shell("bsdtar -C src -cf a.tar big empty");
    TMemoryStream stream(AsBytes(ContentOf("a.tar")));
    TTarArchive archive(stream, {});
    archive.Load();
    archive.DeleteAt(0);
    archive.Save();
    PutFile("b.tar", AsChars(stream.Bytes()));
    EXPECT_EQ(UnpackedByJudge("b.tar"), (TTree{{"empty", ""}}));
}

TEST_F(Tarball, ACompressedFileIsOneItem) {
    for (const auto& [name, type] : {std::pair<std::string, std::string>{"big.gz", "gzip"}, {"big.bz2", "bzip2"}}) {
        Shell("7z a -t" + type + " one src/big && cat one.* one.* >" + name + " && rm -f one.* out/big");
        Open(name)->ExtractFiles(u"*");
        EXPECT_EQ(TreeOf("out"), (TTree{{"big", Content.at("big") + Content.at("big")}})) << name;

        const auto archive = Open(name, TFileMode::Create);
        archive->AddFiles(TextOf(Work / "src/big"), 0);
        archive->Save();
        archive->AddFiles(TextOf(Work / "src/empty"), 0);
        EXPECT_THAT([&] { archive->Save(); }, FailsWith<EEngineException>("nur eine Datei"));
        EXPECT_EQ(Shell("7z e -so " + name), Content.at("big"));
    }
}

TEST_F(Tarball, SymbolicLinksAndEscapingNamesFailAloud) {
    Shell("cd src && ln -s /etc link && ln big hard && bsdtar -P -cf ../a.tar link big hard ../src/empty");
    Open("a.tar")->ExtractFiles(u"*.*");
    EXPECT_THAT(Failures, ElementsAre(Pair("link", ETarBadOp().ErrorCode), Pair("../src/empty", 0)));
    EXPECT_EQ(TreeOf("out"), (TTree{{"big", Content.at("big")}, {"hard", Content.at("big")}}));
}

TEST_F(Tarball, HardLinksGetTheDataOfTheEntryThatTheyName) {
    // Whichever name of a file comes first holds the data; long and non-UTF-8 names take each format's detours.
    const std::string first = "sub/" + std::string(150, 'n');
    const std::string second = "other/" + std::string(150, 'm');
    PutTree("linked", {{"big", SampleText(70'000)},
                       {"sub/größe.txt", Content.at("sub/größe.txt")},
                       {"lat\xE9n", "Latin-1"},
                       {first, "long"},
                       {"empty", ""}});
    Shell(
        "cd linked && mkdir other && ln big hard && ln sub/größe.txt other/größe && ln lat?n \"other/$(echo lat?n)2\" "
        "&& ln " +
        first + " " + second + " && ln empty other/empty");
    const TTree expected = TreeOf("linked");
    PutFile("out/hard", "old");  // replaced as any other file would be

    const auto python = [](const std::string& format) {
        return "python3 -c 'import os, tarfile\nwith tarfile.open(\"../a.tar\", \"w\", format=tarfile." + format +
               ") as t: [t.add(n) for n in sorted(os.listdir())]'";
    };
    const std::pair<std::string, std::string> producers[] = {
        {"a.tar", "tar -cf ../a.tar ."},
        {"a.tar", "tar --format=gnu -cf ../a.tar ."},
        {"a.tar", "tar --format=pax -cf ../a.tar ."},
        {"a.tgz", "tar --format=pax -czf ../a.tgz ."},
        {"a.tar", "bsdtar -cf ../a.tar ."},
        {"a.tbz", "bsdtar -cjf ../a.tbz ."},
        {"a.tar", python("PAX_FORMAT")},
        {"a.tar", python("GNU_FORMAT")},
    };
    for (const auto& [name, command] : producers) {
        Shell("rm -f a.t* && cd linked && " + command);
        ASSERT_THAT(Shell("bsdtar -tvf " + name + " 2>/dev/null || true"), testing::HasSubstr(" link to ")) << command;
        const auto archive = Open(name);
        for (const TArchiveItem& item : archive->ItemList()) {
            if (item.IsDirectory()) continue;
            EXPECT_EQ(item.UncompressedSize(), fs::file_size(Work / "linked" / ToUtf8(item.FileName()))) << command;
        }
        archive->TagItems(u"*");
        archive->TestTaggedItems();
        archive->ExtractFiles(u"*.*");
        EXPECT_EQ(TreeOf("out"), expected) << command;
        EXPECT_THAT(std::exchange(Failures, {}), IsEmpty()) << command;
    }
}

TEST_F(Tarball, GoingBackReadsTheEntryAloneWithAllThatItsHeadersSay) {
    // Each entry that a reader may go back to sits behind a filler that reading from the start would pay for, and
    // has headers before its main one: long names, pax records, a sparse map, or a pax global header ahead of it.
    const std::string longName = "sub/" + std::string(150, 'n');
    const std::string longLink = "links/" + std::string(120, 'k');
    PutTree("linked", {{"filler0", RandomData(1 << 20, 1)},
                       {longName, SampleText(5000)},
                       {"filler1", RandomData(1 << 20, 2)},
                       {"größe.txt", SampleText(3000, 2)},
                       {"filler2", RandomData(1 << 20, 3)},
                       {"filler3", RandomData(1 << 20, 4)},
                       {"plain", "plain"}});
    Shell(
        "cd linked && truncate -s 300000 holes && echo x >>holes && truncate -s 600000 holes && mkdir links && "
        "ln holes links/holes && ln plain " +
        longLink + " && ln größe.txt links/größe && ln " + longName + " links/long && ln filler1 links/filler1");
    // The links come last, in an order of their own.
    PutFile("order", "filler0\n" + longName + "\nfiller1\ngröße.txt\nfiller2\nholes\nfiller3\nplain\nlinks/holes\n" +
                         longLink + "\nlinks/größe\nlinks/long\nlinks/filler1\n");
    const TTree expected = TreeOf("linked");
    // Global headers at the start and, with Python, in the middle.
    const std::string python = R"(python3 -c 'import io, tarfile
with tarfile.open("../a.tar", "w", format=tarfile.PAX_FORMAT, pax_headers={"comment": "first"}) as t:
    for number, name in enumerate(open("../order").read().split()):
        t.add(name, recursive=False)
        if number == 4:
            later = tarfile.TarInfo("later"); later.type, later.size = tarfile.XGLTYPE, 17
            t.addfile(later, io.BytesIO(b"17 comment=later\n"))')";
    const std::string producers[] = {
        "tar --format=gnu -S --no-recursion -T ../order -cf ../a.tar",
        "tar --format=pax -S --pax-option=comment=first --no-recursion -T ../order -cf ../a.tar",
        "tar --format=pax -S --sparse-version=0.1 --no-recursion -T ../order -cf ../a.tar",
        "bsdtar -n -T ../order -cf ../a.tar",
        python,
    };
    constexpr std::int64_t kReadingAround = 512 << 10;  // less than a filler
    for (const std::string& command : producers) {
        Shell("rm -rf a.tar out && mkdir out && cd linked && " + command);
        Open("a.tar")->ExtractFiles(u"*.*");
        EXPECT_TRUE(TreeOf("out") == expected) << command;
        EXPECT_THAT(std::exchange(Failures, {}), IsEmpty()) << command;

        TMemoryStream data(AsBytes(ContentOf("a.tar")));
        TCountingStream counted(data);
        TTarArchive archive(counted, u"a.tar");
        archive.Load();
        std::vector<int> backAndForth;  // each step goes back, or far ahead
        for (int low = 0, high = archive.Count() - 1; low <= high; ++low, --high) {
            backAndForth.push_back(high);
            if (low < high) backAndForth.push_back(low);
        }
        for (const int index : backAndForth) {
            const TArchiveItem& item = archive.ItemList().Items(index);
            const std::string name = ToUtf8(item.FileName());
            TMemoryStream extracted;
            counted.BytesRead = 0;
            archive.ExtractToStream(item.FileName(), &extracted);
            EXPECT_TRUE(AsChars(extracted.Bytes()) == expected.at(name)) << name << " by " << command;
            EXPECT_LE(counted.BytesRead, item.UncompressedSize() + kReadingAround) << name << " by " << command;
        }
    }
}

TEST_F(Tarball, DataThatIsPassedOverInAFileIsSkippedNotRead) {
    // A long name takes each format's own headers: GNU's long name entry, ustar's prefix, a pax record.
    const std::string longName = "sub/" + std::string(60, 'p') + "/" + std::string(90, 'n');
    constexpr std::int64_t kHole = 2 << 20;
    PutTree("big", {{"first", RandomData(3 << 20, 1)},
                    {"hole", ""},
                    {"small", SampleText(3000)},
                    {"last", RandomData(1 << 20, 2)},
                    {longName, RandomData(2 << 20, 3)}});
    fs::resize_file(Work / "big/hole", kHole);
    const TTree expected = TreeOf("big");
    // Solaris stores a file that is nothing but a hole whole, and names it in a pax record that the library does not
    // report: only reading it finds the entries after it.
    const std::string solaris = R"(python3 -c 'import os, tarfile
def named(info):
    if info.name == "hole": info.pax_headers = {"SUN.holesdata": " %d %d" % (info.size, info.size)}
    return info
with tarfile.open("../a.tar", "w", format=tarfile.PAX_FORMAT) as t: [t.add(n, filter=named) for n in sorted(os.listdir())]')";
    constexpr std::int64_t kHeaders = 512 << 10;  // what listing may read: a block at each entry
    const std::pair<std::string, std::int64_t> producers[] = {
        {"tar --format=gnu -cf ../a.tar *", kHeaders},
        {"tar --format=ustar -cf ../a.tar *", kHeaders},
        {"tar --format=posix -cf ../a.tar *", kHeaders},
        {"bsdtar --format=pax -cf ../a.tar *", kHeaders},
        {solaris, kHole + kHeaders},
    };
    for (const auto& [command, listing] : producers) {
        Shell("rm -rf a.tgz out && mkdir out && cd big && " + command);
        const std::string bytes = ContentOf("a.tar");
        TMemoryStream data(AsBytes(bytes));
        TCountingStream counted(data);
        TTarArchive archive(counted, u"a.tar");
        archive.SetBaseDirectory(u"out");
        archive.Load();
        EXPECT_LE(counted.BytesRead, listing) << command;
        archive.ExtractFiles(u"*.*");
        EXPECT_TRUE(TreeOf("out") == expected) << command;
        EXPECT_LE(counted.BytesRead, std::ssize(bytes) + listing) << command;

        // Cut short in the data of the last entry, the archive is damaged as reading would find it.
        TMemoryStream cut(AsBytes(bytes.substr(0, bytes.size() - kHeaders)));
        TTarArchive cutArchive(cut, u"a.tar");
        EXPECT_THROW(cutArchive.Load(), ETarInvalid) << command;

        // Behind a decompressor, data is read past.
        Shell("rm -r out && mkdir out && gzip a.tar && mv a.tar.gz a.tgz");
        Open("a.tgz")->ExtractFiles(u"*.*");
        EXPECT_TRUE(TreeOf("out") == expected) << command;
    }
    EXPECT_THAT(Failures, IsEmpty());
}

TEST_F(Tarball, AHardLinkThatCannotBeFollowedFailsAloneAndLeavesTheOldFile) {
    PutFile("make.py", R"(import io, sys, tarfile
def entry(name, kind=tarfile.REGTYPE, link="", data=b""):
    info = tarfile.TarInfo(name)
    info.type, info.linkname, info.size = kind, link, len(data)
    t.addfile(info, io.BytesIO(data))
with tarfile.open("a.tar", "w", format=tarfile.GNU_FORMAT) as t:
    entry("a", data=b"first")
    entry("folder", tarfile.DIRTYPE)
    entry("sym", tarfile.SYMTYPE, "a")
    for name, target in [("self", "self"), ("ahead", "later"), ("missing", "nothing"), ("absolute", "/a"),
                         ("climbing", "folder/../../a"), ("tofolder", "folder"), ("tosym", "sym"),
                         ("chained", "missing"), ("good", "./a"), ("goodchain", "folder/../good")]:
        entry(name, tarfile.LNKTYPE, target)
    entry("later", data=b"second")
    entry("a", data=b"again")
    entry("fresh", tarfile.LNKTYPE, "a")
)");
    Shell("python3 make.py");
    PutFile("out/missing", "old");
    const auto archive = Open("a.tar");
    std::vector<std::string> messages;
    archive->OnProcessItemFailure = [&](TEventSender&, TArchiveItem&, TProcessType, TErrorClass, int) {
        try {
            throw;
        } catch (const std::exception& error) {
            messages.emplace_back(error.what());
        }
    };
    archive->ExtractFiles(u"*.*");
    EXPECT_THAT(
        messages,
        ElementsAre(
            ETarBadOp().what(), R"(Harter Link "self": Das Ziel ist der Link selbst: "self")",
            R"(Harter Link "ahead": Vor dem Link steht kein Eintrag dieses Namens: "later")",
            R"(Harter Link "missing": Vor dem Link steht kein Eintrag dieses Namens: "nothing")",
            R"(Harter Link "absolute": Der gespeicherte Name führt aus dem Zielverzeichnis hinaus: "/a")",
            R"(Harter Link "climbing": Der gespeicherte Name führt aus dem Zielverzeichnis hinaus: "folder/../../a")",
            R"(Harter Link "tofolder": Das Ziel ist keine Datei: "folder")",
            R"(Harter Link "tosym": Das Ziel ist keine Datei: "sym")",
            R"(Harter Link "chained": Das Ziel ist ein Link, dem nicht zu folgen ist: "missing")"));
    EXPECT_EQ(TreeOf("out"), (TTree{{"a", "again"},
                                    {"folder/", ""},
                                    {"good", "first"},
                                    {"goodchain", "first"},
                                    {"later", "second"},
                                    {"fresh", "again"},
                                    {"missing", "old"}}));
}

TEST_F(Tarball, AHardLinkWithDataOfItsOwnGetsThatData) {
    // pax lets a hard link carry its file's data; bsdtar then gives it to both names, GNU tar to neither.
    Shell(R"(python3 -c 'import io, tarfile
with tarfile.open("a.tar", "w", format=tarfile.PAX_FORMAT) as t:
    a = tarfile.TarInfo("a"); a.size = 5; t.addfile(a, io.BytesIO(b"first"))
    b = tarfile.TarInfo("b"); b.type, b.linkname, b.size = tarfile.LNKTYPE, "a", 3
    b.pax_headers = {"hdrcharset": "BINARY"}; t.addfile(b, io.BytesIO(b"own"))')");
    const auto archive = Open("a.tar");
    EXPECT_EQ(archive->ItemList().Items(1).UncompressedSize(), 3);
    archive->ExtractFiles(u"*.*");
    EXPECT_EQ(TreeOf("out"), (TTree{{"a", "first"}, {"b", "own"}}));
    EXPECT_THAT(Failures, IsEmpty());
}

TEST_F(Tarball, AHardLinkStaysOneAndIsFollowedAnewAfterASave) {
    Shell("cd src && ln big hard && tar -cf ../a.tar empty big hard");
    const auto archive = Open("a.tar");
    archive->DeleteAt(0);  // moves the entry that holds the data
    archive->Save();
    archive->ExtractFiles(u"*.*");
    EXPECT_EQ(TreeOf("out"), (TTree{{"big", Content.at("big")}, {"hard", Content.at("big")}}));
    EXPECT_THAT(Failures, IsEmpty());
    EXPECT_THAT(Shell("bsdtar -tvf a.tar"), testing::HasSubstr(" hard link to big\n"));
}

// What the file system has given to a file.
std::int64_t AllocatedTo(const std::string& name) {
    struct stat status {};
    EXPECT_EQ(::stat(name.c_str(), &status), 0) << name;
    return std::int64_t{status.st_blocks} * 512;
}

TEST_F(Tarball, ASparseFileComesBackWithItsHolesFromEveryKindOfTar) {
    // Each data region is one block of the file system, at a block's place.
    Shell(
        "rm -r src && mkdir src && cd src && yes data | head -c 4096 >block && truncate -s 4M leading && "
        "cat block >>leading && cp block trailing && truncate -s 8M trailing && truncate -s 6M void && "
        "cp block middle && truncate -s 1M middle && cat block >>middle && truncate -s 3M middle && "
        "cat block >>middle && truncate -s 5M middle");
    constexpr std::int64_t kData = 4096 * 6;  // of all the files together, the block included
    const TTree expected = TreeOf("src");
    // Solaris stores a sparse file whole, its holes as zeros, and names the data regions in a pax record.
    const std::string solaris = R"(python3 -c 'import os, tarfile
def regions(file, size):
    found, start = [], 0
    while start < size:
        try: start = os.lseek(file.fileno(), start, os.SEEK_DATA)
        except OSError: start = size  # only a hole is left
        end = os.lseek(file.fileno(), start, os.SEEK_HOLE) if start < size else size
        found, start = found + [start, end], end
    return found
with tarfile.open("../a.tar", "w", format=tarfile.PAX_FORMAT) as t:
    for name in sorted(os.listdir()):
        info, file = t.gettarinfo(name), open(name, "rb")
        found = regions(file, info.size)
        if found != [0, info.size]: info.pax_headers = {"SUN.holesdata": "".join(" %d" % n for n in found)}
        file.seek(0)
        t.addfile(info, file)')";
    const std::string producers[] = {
        solaris,
        solaris + " && gzip ../a.tar && mv ../a.tar.gz ../a.tgz",
        "tar --format=gnu -S -cf ../a.tar *",
        "tar --format=posix -S --sparse-version=0.0 -cf ../a.tar *",
        "tar --format=posix -S --sparse-version=0.1 -cf ../a.tar *",
        "tar --format=posix -S --sparse-version=1.0 -cf ../a.tar *",
        "tar --format=posix -S -czf ../a.tgz *",
        "bsdtar -cf ../a.tar *",
    };
    for (const std::string& command : producers) {
        const std::string name = command.find("tgz") == std::string::npos ? "a.tar" : "a.tgz";
        Shell("rm -f a.t* && cd src && " + command);
        for (const bool overOldFiles : {false, true}) {
            const std::string how = command + (overOldFiles ? " over old files" : "");
            Shell("rm -r out && mkdir out");
            if (overOldFiles) PutTree("out", {{"leading", "old"}, {"trailing", "old"}, {"void", "old"}});
            const auto archive = Open(name);
            std::map<std::string, std::vector<int>> progress;
            archive->OnArchiveItemProgress = [&](TEventSender&, TArchiveItem* item, std::uint8_t percent, bool&) {
                if (item) progress[ToUtf8(item->FileName())].push_back(percent);
            };
            archive->ExtractFiles(u"*");
            EXPECT_TRUE(TreeOf("out") == expected) << how;
            EXPECT_THAT(std::exchange(Failures, {}), IsEmpty()) << how;
            std::int64_t allocated = 0;
            for (const auto& [file, content] : expected) allocated += AllocatedTo("out/" + file);
            EXPECT_LE(allocated, kData) << how;
            EXPECT_THAT(progress["middle"], testing::Contains(100)) << how;
            EXPECT_THAT(progress["middle"], testing::Each(testing::Le(100))) << how;
        }

        // Testing moves past each entry in turn, and going back finds each one anew.
        const auto archive = Open(name);
        archive->TagItems(u"*");
        archive->TestTaggedItems();
        EXPECT_THAT(std::exchange(Failures, {}), IsEmpty()) << command;
        for (int index = archive->Count() - 1; index >= 0; --index) {
            const TArchiveItem& item = archive->ItemList().Items(index);
            TMemoryStream extracted;
            archive->ExtractToStream(item.FileName(), &extracted);
            EXPECT_TRUE(AsChars(extracted.Bytes()) == expected.at(ToUtf8(item.FileName()))) << command;
        }
    }
}

TEST_F(Tarball, APlainEntryIsItsDataWhateverItsHeaderSaysOfASparseSize) {
    // As a camera writes it: GNU's field for the size of a sparse file, filled in an entry that is not sparse.
    Shell(R"(python3 -c 'import tarfile
info = tarfile.TarInfo("note.txt"); info.size = 14
header = bytearray(info.tobuf(tarfile.GNU_FORMAT))
header[483:495] = b"%011o\0" % 2176
header[148:156] = b" " * 8
header[148:156] = b"%06o\0 " % sum(header)
open("a.tar", "wb").write(header + b"Hello, camera\n".ljust(512, b"\0") + bytes(1024))')");
    const auto archive = Open("a.tar");
    TMemoryStream extracted;
    archive->ExtractToStream(u"note.txt", &extracted);
    EXPECT_EQ(ContentOf(extracted), "Hello, camera\n");
    EXPECT_EQ(archive->ItemList().Items(0).UncompressedSize(), 14);
    archive->ExtractFiles(u"*");
    EXPECT_EQ(TreeOf("out"), (TTree{{"note.txt", "Hello, camera\n"}}));
    EXPECT_THAT(Failures, IsEmpty());
}

TEST_F(Tarball, DamageFailsTheLoad) {
    for (const auto& [name, option] : TarKinds) {
        Shell("bsdtar -C src -c" + option + "f " + name + " big");
        const std::string sound = ContentOf(name);
        PutFile(name, sound.substr(0, sound.size() / 2));
        EXPECT_THROW(Open(name), EEngineException) << name;

        std::string flipped = sound;
        flipped[option.empty() ? 0 : sound.size() / 2] ^= 1;
        PutFile(name, flipped);
        EXPECT_THROW(Open(name), std::runtime_error) << name;
    }
    EXPECT_THROW(Open("a.tgz"), EGzipBadCRC);
}

TEST_F(Tarball, AnAbortEndsTheExtractionAndLeavesTheOldFile) {
    Shell("bsdtar -C src -cf a.tar big empty");
    PutFile("out/big", "old");
    const auto archive = Open("a.tar");
    archive->OnArchiveItemProgress = [](TEventSender&, TArchiveItem*, std::uint8_t, bool& abort) { abort = true; };
    EXPECT_THROW(archive->ExtractFiles(u"*"), ENoArchive);
    EXPECT_EQ(TreeOf("out"), (TTree{{"big", "old"}}));
}

TEST_F(Tarball, WhateverFailsInASaveAWholeArchiveRemains) {
    Shell("bsdtar -C src -czf old.tgz big empty");
    std::unique_ptr<TArchive> archive;
    const auto prepare = [&] {
        fs::copy_file("old.tgz", "out/a.tgz", fs::copy_options::overwrite_existing);
        archive = Open("out/a.tgz");
        archive->DeleteAt(1);
    };
    const auto judge = [&](bool threw) {
        const bool isOld = ContentOf("out/a.tgz") == ContentOf("old.tgz");
        EXPECT_TRUE(threw || !isOld);
        EXPECT_EQ(Shell("ls -A out && bsdtar -tf out/a.tgz"), isOld ? "a.tgz\nbig\nempty\n" : "a.tgz\nbig\n");
        EXPECT_EQ(archive->Count(), isOld ? 2 : 1);
    };
    FailEachOperationInTurn(
        prepare, [&] { archive->Save(); }, judge);
}

TEST_F(Tarball, EachContentTestKnowsItsOwnKindOnly) {
    using enum TArchiveType;
    const std::pair<std::string, TArchiveType> cases[] = {
        {"bsdtar -cf - src", atTar},
        {"bsdtar -cf - -T /dev/null", atTar},
        {"tar -V 'Sicherung 2026-12-30' -cf - -T /dev/null", atTar},
        {"tar -V Sicherung -cf - -T /dev/null | sed s/Sicherung/Sicherunh/", atUnknown},  // a wrong checksum
        {"(tar -V Sicherung -cf - -T /dev/null | head -c 1024; printf x)", atUnknown},
        {"(tar -V Sicherung -cf - -T /dev/null | head -c 512; head -c 9728 /dev/zero | tr '\\0' x)", atUnknown},
        {"tar --format=posix -V 'Sicherung 2026-12-30' -cf - -T /dev/null", atTar},
        {"(tar --format=posix -V A -cf - -T /dev/null | head -c 1024; tar --format=posix -V B -cf - -T /dev/null | "
         "head -c 9216)",
         atTar},
        {"tar --format=posix -V Sicherung -cf - -T /dev/null | sed s/GlobalHead/GlobalHeat/", atUnknown},
        {"(tar --format=posix -V Sicherung -cf - -T /dev/null | head -c 1024; printf x)", atUnknown},
        {"(tar --format=posix -V Sicherung -cf - -T /dev/null | head -c 2048; head -c 8192 /dev/zero | tr '\\0' x)",
         atUnknown},
        {"bsdtar -czf - src", atGzippedTar},
        {"bsdtar -cjf - src", atBzippedTar},
        {"bsdtar --format raw -czf - src/big", atGzip},
        {"bsdtar --format raw -cjf - src/big", atBzip2},
        {R"(printf 'MSCF\0\0\0\0')", atCab},
        {"head -c 40000 /dev/zero", atUnknown},
        {"cat src/big", atUnknown},
        {"true", atUnknown},
    };
    for (const auto& [command, expected] : cases) {
        TMemoryStream stream(AsBytes(Shell(command)));
        stream.SetPosition(1);
        std::vector<TArchiveType> answers;
        for (const auto test : {IsTarStream, IsGzipStream, IsBzip2Stream, IsCabStream}) answers.push_back(test(stream));
        std::erase(answers, atUnknown);
        EXPECT_EQ(answers, std::vector(expected == atUnknown ? 0 : 1, expected)) << command;
        EXPECT_EQ(stream.Position(), 1);
    }
}

}  // namespace
}  // namespace zep
