#include <limits>

#include "engine/base/engine_errors.h"
#include "engine/extract/bit_bucket_stream.h"
#include "engine/extract/output_stream.h"
#include "engine/extract/sliding_window_stream.h"
#include "engine/extract/subset_stream.h"
#include "tests/engine/extract/test_streams.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using enum TSeekOrigin;
using testing::ElementsAre;

TEST(SubsetStream, NeverLeavesItsBytes) {
    TMemoryStream archive(AsBytes("headITEMtail"));
    archive.SetPosition(4);
    TUnzipSubsetStream subset(archive, 4);
    EXPECT_EQ(ReadUpTo(subset, 100), "ITEM");
    EXPECT_EQ(ReadUpTo(subset, 100), "");
    EXPECT_EQ(subset.Seek(-5, Begin), 0);
    EXPECT_EQ(ReadUpTo(subset, 1), "I");
    EXPECT_EQ(subset.Seek(std::numeric_limits<std::int64_t>::max(), Current), 4);
    EXPECT_EQ(subset.Seek(-2, End), 2);
    EXPECT_EQ(ReadUpTo(subset, 100), "EM");
    EXPECT_THROW(subset.Write(AsBytes("x")), EEngineException);
    EXPECT_THROW(TUnzipSubsetStream(archive, -1), EZipInvalid);
}

TEST(SubsetStream, RewindsOnlyWhenItReadsAgain) {
    TMemoryStream archive(AsBytes("ITEM"));
    int rewinds = 0;
    TUnzipSubsetStream subset(archive, 4, [&] { rewinds += archive.Seek(0, Begin) + 1; });
    EXPECT_EQ(ReadUpTo(subset, 4), "ITEM");
    subset.Seek(-3, Current);
    EXPECT_EQ(rewinds, 0);
    EXPECT_EQ(ReadUpTo(subset, 4), "TEM");
    EXPECT_EQ(rewinds, 1);
}

TEST(OutputStream, SumsReportsEachPercentageOnceAndStopsAtTheSize) {
    TMemoryStream target;
    TUnzipOutputStream output(target);
    std::vector<int> reports;
    output.UncompressedSize = 9;
    output.OnProgress = [&](std::uint8_t progress, bool&) { reports.push_back(progress); };
    for (const char* piece : {"", "123", "", "456789"}) output.Write(AsBytes(piece));
    EXPECT_THROW(output.Write(AsBytes("0")), EEngineException);
    EXPECT_EQ(output.CRC32(), 0xCBF43926);
    EXPECT_EQ(ContentOf(target), "123456789");
    EXPECT_THAT(reports, ElementsAre(33, 100));
}

TEST(OutputStream, CountsZerosLikeTheOtherBytes) {
    TMemoryStream target;
    TUnzipOutputStream output(target);
    std::vector<int> reports;
    output.UncompressedSize = 10;
    output.OnProgress = [&](std::uint8_t progress, bool&) { reports.push_back(progress); };
    output.WriteBuffer(AsBytes("ab"));
    output.WriteZeros(0);
    output.WriteZeros(3);
    output.WriteBuffer(AsBytes("c"));
    output.WriteZeros(4);
    EXPECT_THROW(output.WriteZeros(1), EEngineException);
    const std::string expected("ab\0\0\0c\0\0\0\0", 10);
    EXPECT_EQ(ContentOf(target), expected);
    EXPECT_EQ(output.CRC32(), CRC32OfString(expected));
    EXPECT_THAT(reports, ElementsAre(20, 50, 60, 100));
}

TEST(OutputStream, CountsBeyondFourGigabytes) {
    constexpr std::int64_t kSize = std::int64_t{5} << 30;
    const TBytes block(1 << 20);
    TBitBucketStream target;
    TUnzipOutputStream output(target);
    int reports = 0;
    output.UncompressedSize = kSize;
    output.OnProgress = [&](std::uint8_t progress, bool&) { EXPECT_EQ(progress, ++reports); };
    while (output.BytesWritten() < kSize) output.Write(block);
    EXPECT_EQ(reports, 100);
    EXPECT_EQ(output.Position(), kSize);
}

TEST(SlidingWindow, HoldsBackWhatCanStillBeRead) {
    const std::string data = RandomData(50000);
    TMemoryStream target;
    TSlidingWindowStream window(target);
    window.Seek(-3, Begin);
    EXPECT_EQ(ReadUpTo(window, 100), std::string(3, '\0'));

    EXPECT_EQ(window.Write(AsBytes(data)), 32768);
    EXPECT_EQ(target.Size(), 0);
    window.WriteBuffer(AsBytes(data).subspan(32768));
    EXPECT_EQ(target.Size(), 16384);

    EXPECT_THAT([&] { window.Seek(16383, Begin); }, FailsWith<std::runtime_error>("invalid new position"));
    EXPECT_THAT([&] { window.Seek(1, End); }, FailsWith<std::runtime_error>("invalid new position"));
    window.Seek(16384, Begin);
    EXPECT_TRUE(ReadUpTo(window, 40000) == data.substr(16384, 32768));
    EXPECT_THAT([&] { window.Write(AsBytes("x")); }, FailsWith<std::runtime_error>("Not at end of stream"));

    window.Flush();
    window.Seek(0, End);
    window.WriteBuffer(AsBytes("more"));
    window.Flush();
    EXPECT_TRUE(ContentOf(target) == data + "more");
}

TEST(BitBucket, GivesBackOnlyItsLatestBytes) {
    const std::string data = RandomData(100000);
    TBitBucketStream bucket;
    bucket.WriteBuffer(AsBytes(data).first(70000));
    bucket.WriteBuffer(AsBytes(data).subspan(70000));
    EXPECT_THROW(bucket.Seek(66208, Begin), EBBSSeekOutsideBuffer);
    EXPECT_THROW(bucket.Seek(0, static_cast<TSeekOrigin>(3)), EBBSInvalidOrigin);
    bucket.Seek(66209, Begin);
    EXPECT_THAT([&] { ReadUpTo(bucket, 33792); }, FailsWith<EBBSReadTooManyBytes>("[33792]"));
    EXPECT_TRUE(ReadUpTo(bucket, 33791) == data.substr(66209));

    bucket.ForceSize(7);
    EXPECT_EQ(bucket.Seek(-2, End), 5);
    EXPECT_EQ(ReadUpTo(bucket, 2), data.substr(99998));

    bucket.WriteBuffer(AsBytes("x"));
    bucket.WriteZeros(std::int64_t{1} << 40);
    EXPECT_EQ(bucket.Position(), 8 + (std::int64_t{1} << 40));
    bucket.Seek(-33791, End);
    EXPECT_EQ(ReadUpTo(bucket, 33791), std::string(33791, '\0'));
}

}  // namespace
}  // namespace zep
