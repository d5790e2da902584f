#include "save/compress/compression.h"

#include "platform/errors.h"
#include "save/compress/encrypt_stream.h"
#include "tests/save/compress/zipper_fixture.h"
#include "tests/support/faults.h"

namespace zep {
namespace {

using enum TZipSupportedMethod;
using testing::ElementsAre;

using Compression = TZipperTest;

TEST_F(Compression, ASourceThatChangesWhileItIsReadStillGivesASoundItem) {
    for (const TZipSupportedMethod method : {smStored, smDeflated, smBestMethod}) {
        for (const int growth : {-20'000, 0, 5'000}) {
            SCOPED_TRACE(Format("method %d, growth %d", int(method), growth));
            int reads = 0;
            Zipper.SetCompressionMethodToUse(method);
            {
                const TFaultScope liveFile([&](TFileOperation operation, const std::string& path) {
                    if (operation == TFileOperation::Read && path.ends_with("live") && ++reads < 14) {
                        PutFile("in/live", RandomData(300'000 + reads * growth, reads));
                    }
                    return 0;
                });
                Pack({{"live", RandomData(300'000)}, {"next", "n"}});
            }
            EXPECT_GT(reads, 2);
            Shell("unzip -t x.zip");
            EXPECT_EQ(Restored().size(), 2);
        }
    }
}

TEST_F(Compression, StoringReportsEachPercentageOnce) {
    const auto reportsFor = [](std::size_t size) {
        TMemoryStream input{TBytes(size)};
        TMemoryStream output;
        TZipArchive archive(u"x.zip", TFileMode::Create);
        TZipItem item;
        std::vector<int> reports;
        archive.OnProgress = [&](std::uint8_t progress, bool&) { reports.push_back(progress); };
        StoreItemData(archive, item, output, input);
        return reports;
    };
    EXPECT_THAT(reportsFor(0), ElementsAre(100));
    EXPECT_THAT(reportsFor(1'000), ElementsAre(100));
    EXPECT_THAT(reportsFor(65'536), ElementsAre(12, 25, 38, 50, 62, 75, 88, 100));
    EXPECT_EQ(reportsFor(4 << 20).size(), 100);
}

TEST_F(Compression, TheBestMethodStoresOnlyWhatDeflatingMakesLarger) {
    Zipper.SetPassword("the header does not count");
    Pack({{"equal", "aaaa"}, {"larger", "aaa"}});
    EXPECT_EQ(Zipper.GetZipItem(0).CompressionMethod(), TZipCompressionMethod::cmDeflated);
    EXPECT_EQ(Zipper.GetZipItem(0).CompressedSize(), 12 + 4);
    EXPECT_EQ(Zipper.GetZipItem(1).CompressionMethod(), TZipCompressionMethod::cmStored);
    EXPECT_EQ(Zipper.GetZipItem(1).CompressedSize(), 12 + 3);
}

TEST(Encryption, TheHeaderIsFreshEachTimeAndCarriesTheCheckValue) {
    TZipEncryptEngine engine;
    EXPECT_THROW(engine.Encode(std::byte{0}), EAssertionFailed);
    EXPECT_THROW(engine.CreateHeader("", 0), EAssertionFailed);
    TZipEncryptHeader header = engine.CreateHeader("secret", 0xABCD1234);
    const std::byte first = engine.Encode(std::byte{42});
    EXPECT_NE(header, engine.CreateHeader("secret", 0xABCD1234));

    TZipCipherState keys;
    keys.InitState("secret");
    keys.Decrypt(header);
    EXPECT_EQ(AsChars(header).substr(10), "\xCD\xAB");
    EXPECT_EQ(keys.Decrypt(first), std::byte{42});
}

}  // namespace
}  // namespace zep
