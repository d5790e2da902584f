#include "engine/base/engine_errors.h"
#include "engine/extract/extraction.h"
#include "engine/zip/decrypt_stream.h"
#include "tests/engine/extract/extraction_fixture.h"
#include "tests/engine/extract/test_streams.h"
#include "tests/support/programs.h"
#include "tests/support/sample_data.h"

namespace zep {
namespace {

// Encrypted with "right". Its header is fixed, so no wrong password of these tests passes the check byte by chance.
THandMadeItem Encrypted(THandMadeItem item) {
    item.Stored = "0123456789." + std::string(1, static_cast<char>(CRC32OfString(item.Content) >> 24)) + item.Stored;
    item.Flags |= kFlagEncrypted;
    TZipCipherState keys;
    keys.InitState("right");
    keys.Encrypt(std::as_writable_bytes(std::span(item.Stored)));
    return item;
}

class Password : public TExtractionTest {
protected:
    void Answer(TZipArchive& archive, const std::vector<std::string>& answers) {
        Unused = answers;
        archive.OnNeedPassword = [this](TEventSender&, std::string& password) {
            password = Unused.at(0);
            Unused.erase(Unused.begin());
        };
    }

    std::vector<std::string> Unused;
};

TEST_F(Password, OpensWhatOtherProgramsEncrypt) {
    const TTree tree{{"empty", ""}, {"noise", RandomData(100000)}, {"text", SampleText(300000)}};
    PutTree("in", tree);
    for (const std::string command : {
             "zip -qr -P right ../a.zip .",
             "zip -qr -P right - . | cat > ../a.zip",
             "zip -qr -P right -s 64k ../a.zip .",
             "7z a -pright -mm=LZMA ../a.zip .",
         }) {
        SCOPED_TRACE(command);
        Shell("rm -f a.z* && cd in && " + command);
        TZipArchive& archive = Open("a.zip");
        Answer(archive, {"right"});
        ExpectRestores(archive, tree);
    }
}

TEST_F(Password, SecondAttemptWorksWithEveryMethodOnASplitSet) {
    for (const THandMadeItem& item : ItemsOfEveryMethod(600000)) {
        SCOPED_TRACE(ToUtf8(CompressionMethodName(item.Method)));
        PutFile("whole.zip", Encrypted(item).Archive());
        Shell("rm -f a.z* && zip -q -s 64k whole.zip --out a.zip && test -f a.z01");
        TZipArchive& archive = Open("a.zip");
        archive.PasswordRetries = 3;
        Answer(archive, {"wrong", "right"});
        ExpectRestores(archive, {{"item", item.Content}});
    }
}

TEST_F(Password, IsAskedForAsOftenAsTheRetriesAllow) {
    const std::vector<int> invalid{EZipInvalidPassword().ErrorCode};
    const struct {
        std::string Preset;
        std::uint8_t Retries;
        std::vector<std::string> Answers;  // none: there is no handler
        std::vector<int> Failures;
    } cases[] = {
        {"right", 0, {}, {}},
        {"wrong", 3, {}, invalid},
        {"", 3, {}, invalid},
        {"", 3, {""}, invalid},
        {"", 0, {"wrong"}, invalid},
        {"", 3, {"a", "b", "right"}, {}},
        {"", 3, {"a", "b", "c"}, invalid},
        {"wrong", 3, {"a", "b", "right"}, {}},
        {"wrong", 3, {"a", "b", "c"}, invalid},
        {"wrong", 3, {""}, {EUserAbort().ErrorCode}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Preset + testing::PrintToString(test.Answers));
        TZipArchive& archive = Open(Encrypted({.Stored = "secret", .Content = "secret"}));
        archive.Password = test.Preset;
        archive.PasswordRetries = test.Retries;
        if (!test.Answers.empty()) Answer(archive, test.Answers);
        archive.ExtractFiles(u"*");
        EXPECT_EQ(Failures, test.Failures);
        EXPECT_THAT(Unused, testing::IsEmpty());
        EXPECT_EQ(TreeOf("out"), (Failures.empty() ? TTree{{"item", "secret"}} : TTree{}));
    }
}

TEST(DecryptStream, ReadsOnlyBehindAVerifiedHeader) {
    TMemoryStream stored(AsBytes(Encrypted({.Stored = "secret", .Content = "secret"}).Stored));
    const std::uint32_t checkValue = CRC32OfString("secret");
    TDfDecryptStream wrong(stored, checkValue, "wrong");
    EXPECT_FALSE(wrong.IsValid());
    EXPECT_THROW(ReadUpTo(wrong, 1), EAssertionFailed);

    TDfDecryptStream right(stored, checkValue, "right");
    ASSERT_TRUE(right.IsValid());
    EXPECT_EQ(ReadUpTo(right, 2), "se");
    EXPECT_EQ(ReadUpTo(right, 100), "cret");
    EXPECT_THROW(TDfDecryptStream(stored, checkValue, "right").IsValid(), EReadError);
}

}  // namespace
}  // namespace zep
