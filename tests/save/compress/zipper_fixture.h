#pragma once

#include <filesystem>

#include "engine/base/file_search.h"
#include "engine/components/unzipper.h"
#include "save/compress/zipper.h"
#include "tests/support/programs.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace zep {

// A zipper that packs from the folder "in", with its subfolders, and notes the items that fail.
class TZipperTest : public TSandboxTest {
protected:
    TZipperTest() {
        std::filesystem::create_directory("in");
        Zipper.SetBaseDirectory(u"in");
        Zipper.SetStoreOptions({TStoreOption::soRecurse});
        Zipper.OnProcessItemFailure = [this](TEventSender&, TArchiveItem& item, auto...) {
            Failures.push_back(ToUtf8(item.FileName()));
        };
    }

    void AddEverythingToNewArchive(TextView name = u"x.zip") {
        Zipper.NewArchive(name);
        Zipper.AddFiles(u"*.*", kAnyAttributes);
    }

    void Pack(const TTree& tree) {
        PutTree("in", tree);
        AddEverythingToNewArchive();
        Zipper.Save();
    }

    // What a shell command unpacks when it is run in the empty folder "out".
    static TTree UnpackedBy(const std::string& command) {
        Shell("rm -rf out && mkdir out && cd out && LC_ALL=C.UTF-8 " + command);
        return TreeOf("out");
    }

    // The same for our own unzipper, which also compares the local headers with the directory.
    TTree Restored(TextView archive = u"x.zip") const {
        Shell("rm -rf out && mkdir out");
        TUnZipper unzipper;
        unzipper.SetBaseDirectory(u"out");
        unzipper.SetExtractOptions({TExtractOption::eoCreateDirs, TExtractOption::eoRestorePath});
        unzipper.SetPassword(Zipper.Password());
        unzipper.OnProcessItemFailure = [](TEventSender&, TArchiveItem& item, auto...) {
            ADD_FAILURE() << "cannot restore " << ToUtf8(item.FileName());
        };
        unzipper.SetFileName(archive);
        unzipper.TagItems(u"*");
        unzipper.TestTaggedItems();
        unzipper.ExtractTaggedItems();
        return TreeOf("out");
    }

    void ExpectEveryoneToUnpack(const TTree& tree) const {
        const std::string password = Zipper.Password().empty() ? "none" : Zipper.Password();
        for (const std::string& judge : {"unzip -P " + password, "7z x -p" + password,
                                         "bsdtar --options zip:hdrcharset=CP850 --passphrase " + password + " -xf"}) {
            EXPECT_THAT(UnpackedBy(judge + " ../x.zip"), HoldsTheSameAs(tree)) << judge;
        }
        EXPECT_THAT(Restored(), HoldsTheSameAs(tree));
    }

    // Names the files that differ, without printing megabytes of their content.
    static testing::Matcher<const TTree&> HoldsTheSameAs(const TTree& tree) {
        const auto hashes = [](const TTree& files) {
            std::map<std::string, std::size_t> byName;
            for (const auto& [name, content] : files) byName[name] = std::hash<std::string>()(content);
            return byName;
        };
        return testing::ResultOf(hashes, testing::ContainerEq(hashes(tree)));
    }

    TZipper Zipper;
    std::vector<std::string> Failures;
};

}  // namespace zep
