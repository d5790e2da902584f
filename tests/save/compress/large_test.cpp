// Sizes and offsets beyond 32 bits.
#include <fstream>

#include "tests/save/compress/zipper_fixture.h"

namespace zep {
namespace {

class Large : public TZipperTest {
protected:
    // A sparse file with noise at its start, behind 2 GiB and behind 4 GiB.
    Large() {
        std::ofstream file("in/large", std::ios::binary);
        for (const std::int64_t gibibytes : {0, 2, 4}) file.seekp(gibibytes << 30) << RandomData(300'000, gibibytes);
        PutFile("in/next", "behind it");
    }

    // Comparing through a pipe, and with the unzipper's own checks, spares the disk the copies.
    static void ExpectSoundArchive() {
        Shell("bsdtar -xOf x.zip large | cmp - in/large");
        Shell("7z t x.zip");
        EXPECT_EQ(Shell("unzip -p x.zip next"), "behind it");

        TUnZipper unzipper;
        unzipper.SetFileName(u"x.zip");
        unzipper.OnProcessItemFailure = [](auto&&...) { ADD_FAILURE() << "an item fails its test"; };
        unzipper.TagItems(u"*");
        unzipper.TestTaggedItems();
        EXPECT_EQ(unzipper.GetItem(0).UncompressedSize(), std::filesystem::file_size("in/large"));
    }
};

TEST_F(Large, ADeflatedItemOverFourGibibytes) {
    Pack({});
    ExpectSoundArchive();
    Shell("unzip -t x.zip");
}

TEST_F(Large, ItemsAndDirectoryBehindFourGibibytes) {
    Zipper.SetCompressionMethodToUse(TZipSupportedMethod::smStored);
    Pack({});
    ExpectSoundArchive();

    Zipper.DeleteFiles(u"large");
    Zipper.Save();
    ExpectEveryoneToUnpack({{"next", "behind it"}});
}

}  // namespace
}  // namespace zep
