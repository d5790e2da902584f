#include "engine/deflate/in_bit_stream.h"
#include "engine/deflate/out_bit_stream.h"
#include "platform/errors.h"
#include "tests/engine/deflate/codec_samples.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

TEST(BitStreams, PutTheLowestBitFirstAndMixBitsWithBytes) {
    TMemoryStream stream;
    TDfOutBitStream writer(stream);
    writer.WriteBits(13, 4);
    writer.WriteBits(24, 5);
    EXPECT_THAT([&] { writer.WriteBits(4, 2); }, FailsWith<EAssertionFailed>("more than aCount bits"));
    EXPECT_THAT([&] { writer.WriteBuffer({}); }, FailsWith<EAssertionFailed>("must be byte aligned"));
    writer.AlignToByte();
    writer.WriteBuffer(AsBytes("abc"));
    writer.WriteBit(true);
    writer.Finish();
    ASSERT_EQ(ContentOf(stream), "\x8D\001abc\001");

    stream.WriteBuffer(AsBytes("what follows"));
    stream.SetPosition(0);
    TDfInBitStream reader(stream);
    EXPECT_EQ(reader.ReadBits(4), 13U);
    EXPECT_EQ(reader.PeekBits(5), 24U);
    EXPECT_THAT([&] { reader.DiscardBits(6); }, FailsWith<EAssertionFailed>("more bits than peeked"));
    reader.DiscardMoreBits(5);
    EXPECT_THAT([&] { reader.ReadBuffer({}); }, FailsWith<EAssertionFailed>("byte-aligned"));
    reader.AlignToByte();
    TBytes bytes(3);
    reader.ReadBuffer(bytes);
    EXPECT_EQ(AsChars(bytes), "abc");
    EXPECT_TRUE(reader.ReadBit());
    reader.GiveBack();
    EXPECT_EQ(stream.Position(), 6);
}

TEST(BitStreams, ReaderFillsTheLastWordWithZerosAndThenFails) {
    TMemoryStream stream(AsBytes("\xFF\xFF\xFF\xFF\xFF"));
    TDfInBitStream reader(stream);
    EXPECT_THAT([&] { reader.ReadBits(17); }, FailsWith<EInternalInflateError>("between 1 and 16 inclusive"));
    for (const unsigned expected : {0xFFFF, 0xFFFF, 0xFF, 0}) EXPECT_EQ(reader.ReadBits(16), expected);
    EXPECT_EQ(reader.PeekBits(32), 0U);
    EXPECT_THAT([&] { reader.ReadBits(1); },
                FailsWith<EInternalInflateError>("no more compressed data in stream [TDfInBitStream.ReadBits]"));
}

}  // namespace
}  // namespace zep
