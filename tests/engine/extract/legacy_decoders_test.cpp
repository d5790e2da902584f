#include "engine/extract/legacy_decoders.h"

#include <random>

#include "engine/base/engine_errors.h"
#include "engine/extract/unzip_helper.h"
#include "tests/engine/extract/legacy_streams.h"
#include "tests/engine/extract/test_streams.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using enum TZipCompressionMethod;
using enum TZipDictionarySize;
using namespace std::string_literals;

constexpr std::int64_t kMoreThanThereIs = 1 << 20;

std::string Decode(TZipCompressionMethod method, const TBitString& bits, std::int64_t size = kMoreThanThereIs,
                   TZipDictionarySize dictionary = ds4K, int trees = 2) {
    TMemoryStream input(AsBytes(bits.Bytes));
    TMemoryStream output;
    TUnzipHelper helper(input, output);
    helper.CompressionMethod = method;
    helper.UnCompressedSize = size;
    helper.DictionarySize = dictionary;
    helper.ShannonFanoTreeCount = trees;
    helper.Execute();
    return ContentOf(output);
}

TBitString Codes(std::initializer_list<unsigned> codes) { return TBitString().PutEach(codes, 9); }

TEST(Unshrink, FollowsTheEncodersTable) {
    const struct {
        const char* What;
        TBitString Bits;
        const char* Expected;
    } cases[] = {
        {"less than a code", TBitString().Put('a', 8), ""},
        {"known strings", Codes({'a', 'b', 257, 258}), "ababba"},
        {"the code being defined", Codes({'a', 257, 258}), "aaaaaa"},
        {"wider codes", Codes({'a', 256, 1}).PutEach({'b', 257}, 10), "abab"},
        {"an unknown command", Codes({'a', 256, 7, 'b'}), "ab"},
        // 257 "ab" is the prefix of 259 and stays; 258 and 259 are given out anew, as "cd" and "de".
        {"a partial clear", Codes({'a', 'b', 257, 'c', 256, 2, 'd', 'e', 257, 258, 259}), "ababcdeabcdde"},
        // The first clear keeps 260 "cd". The second frees it although it lies above the lowest free code.
        {"an early second clear",
         Codes({'a', 'b', 'x', 'c', 'd', 260, 'e', 256, 2, 256, 2, 'f', 'g', 'h', 'i', 'j', 260}), "abxcdcdefghijhi"},
        // The clear frees 259 "cd", which then is the prefix of the new 257; 259 returns as "yz".
        {"a prefix given out anew", Codes({'a', 'b', 'c', 'd', 259, 256, 2, 'x', 'y', 'z', 257}), "abcdcdxyzyzx"},
    };
    for (const auto& test : cases) EXPECT_EQ(Decode(cmShrunk, test.Bits), test.Expected) << test.What;
}

TEST(Unshrink, RefusesCirclesAndCodesOfFourteenBits) {
    EXPECT_THROW(Decode(cmShrunk, Codes({'a', 'b', 257, 256, 2, 'c', 257})), ELegacyDataError);
    TBitString bits = Codes({'a'});
    for (int codeSize = 9; codeSize <= 13; ++codeSize) bits.PutEach({256, 1}, codeSize);
    EXPECT_THROW(Decode(cmShrunk, bits), ELegacyDataError);
}

TEST(Unreduce, ExpandsEscapesAndCopies) {
    const struct {
        TZipCompressionMethod Method;
        TBitString Bits;
        std::string Expected;
    } cases[] = {
        {cmReduced1, TBitString().PutEach({'a', 0x90, 0, 'b'}, 8), "a\x90"s + "b"},
        {cmReduced2, TBitString().PutEach({'a', 'b', 0x90, 2, 1}, 8), "abababa"},
        {cmReduced3, TBitString().PutEach({'a', 0x90, 1, 2}, 8), "a\0\0a\0"s},
        {cmReduced4, TBitString().PutEach({'a', 0x90, 0x0F, 2, 0}, 8), std::string(21, 'a')},
        {cmReduced1, TBitString().PutEach({'a', 0x90, 0xFF, 127, 0}, 8), "a" + std::string(256, '\0') + "a"},
        {cmReduced4, TBitString().PutEach({'a', 0x90, 0x0F, 2}, 8), "a"},
    };
    for (const auto& test : cases) {
        TBitString bits;
        bits.Bytes = ReducedLiterals(test.Bits.Bytes);
        EXPECT_EQ(Decode(test.Method, bits), test.Expected);
    }
}

TEST(Unreduce, TakesFollowersFromTheSetOfTheLastByte) {
    // Byte 1 has three followers, named by two bits; byte 0 has one, which still takes a bit.
    TBitString bits = TBitString().EmptyFollowerSets(254).Put(3, 6).PutEach({0, 'y', 'z'}, 8).Put(1, 6).Put(1, 8);
    bits.Put(0, 1).Put(0, 1).Put(0, 1).Put(0, 2).Put(1, 1).Put(1, 8).Put(0, 1);
    EXPECT_EQ(Decode(cmReduced1, TBitString(bits).Put(2, 2), 4), "\1\0\1z"s);
    EXPECT_THROW(Decode(cmReduced1, bits.Put(3, 2), 4), ELegacyDataError);
    EXPECT_THROW(Decode(cmReduced1, TBitString().Put(33, 6)), ELegacyDataError);
}

// Random tokens, long enough for copies to cross blocks and the window to slide, against a plain model.
TEST(Explode, AgreesWithAModelInAllFourVariants) {
    for (const auto& [dictionary, trees] : {std::pair(ds4K, 2), {ds4K, 3}, {ds8K, 2}, {ds8K, 3}}) {
        const int lowBits = dictionary == ds8K ? 7 : 6;
        TBitString bits = trees == 3 ? TBitString().FlatTree(8) : TBitString();
        bits.FlatTree(6).FlatTree(6);
        std::mt19937 random(trees);
        std::string expected;
        while (expected.size() < 200000) {
            const unsigned char literal = random();
            trees == 3 ? bits.Put(1, 1).FlatCode(literal, 8) : bits.Put(1, 1).Put(literal, 8);
            expected += static_cast<char>(literal);

            const unsigned back = random() % (random() % 4 == 0 ? 12 : 64 << lowBits);
            const unsigned length = random() % (random() % 4 == 0 ? 63 + 256 : 12);
            bits.Put(0, 1).Put(back, lowBits).FlatCode(back >> lowBits, 6).FlatCode(std::min(length, 63U), 6);
            if (length >= 63) bits.Put(length - 63, 8);
            for (unsigned left = length + trees; left > 0; --left) {
                expected += back < expected.size() ? expected[expected.size() - back - 1] : '\0';
            }
        }
        EXPECT_TRUE(Decode(cmImploded, bits, std::ssize(expected), dictionary, trees) == expected) << lowBits << trees;
    }
}

TEST(Explode, ReadsCodesOfEveryLength) {
    // Symbol n has n + 1 bits: n zeros and a one. The last, symbol 16, is sixteen zeros.
    TBitString bits = TBitString().Put(16, 8);
    for (unsigned length = 0; length < 16; ++length) bits.Put(length, 8);
    bits.Put(15, 8).FlatTree(6).FlatTree(6);
    std::string expected;
    for (int symbol = 0; symbol < 16; ++symbol) {
        bits.Put(1, 1).Put(1U << symbol, symbol + 1);
        expected += static_cast<char>(symbol);
    }
    bits.Put(1, 1).Put(0, 16);
    EXPECT_EQ(Decode(cmImploded, bits, 17, ds4K, 3), expected + '\x10');
}

TEST(Explode, CopesWithDamagedTrees) {
    // Only symbols 0 and 1 have codes, of two bits each; the other two patterns match nothing.
    TBitString bits = TBitString().PutEach({0, 0x11}, 8).FlatTree(6).FlatTree(6);
    for (const unsigned pattern : {0, 1, 0}) bits.Put(1, 1).Put(pattern, 2);
    EXPECT_EQ(Decode(cmImploded, bits, 3, ds4K, 3), "\1\0\1"s);
    EXPECT_THROW(Decode(cmImploded, TBitString().FlatTree(7)), ELegacyDataError);
}

TEST(UnzipHelper, RefusesOtherMethods) {
    EXPECT_THROW(Decode(cmStored, {}), EZipInvalidMethod);
    EXPECT_THROW(Decode(cmTokenized, {}), EZipInvalidMethod);
}

}  // namespace
}  // namespace zep
