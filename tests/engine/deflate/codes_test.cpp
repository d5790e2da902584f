#include <cstring>
#include <set>

#include "engine/deflate/code_len_stream.h"
#include "engine/deflate/huffman_tree.h"
#include "engine/deflate/node_manager.h"
#include "engine/deflate/package_merge.h"
#include "engine/deflate/translator.h"
#include "tests/support/sandbox.h"

namespace zep {
namespace {

using TLengths = std::vector<std::uint8_t>;

TDfDecodeHuffmanTree TreeFor(const TLengths& lengths) {
    TDfDecodeHuffmanTree tree(4, 7, TDfHuffmanUsage::huBoth);
    tree.Build(lengths);
    return tree;
}

TEST(HuffmanTree, DecodesCompleteIncompleteAndOversubscribedCodes) {
    constexpr int kNone = kNoCode.Value;
    const std::vector<std::pair<TLengths, std::vector<int>>> cases = {
        {{2, 1, 3, 3}, {1, 0, 1, 2, 1, 0, 1, 3}},
        {{0, 2, 0, 1}, {3, 1, 3, kNone}},
        {{0, 0, 0, 0}, {kNone}},
        {{2, 1, 1, 1}, {3, 2, 3, 2}},
    };
    for (const auto& [lengths, expected] : cases) {
        const TDfDecodeHuffmanTree tree = TreeFor(lengths);
        std::vector<int> symbols(1 << tree.LookupBitLength());
        for (unsigned bits = 0; bits < symbols.size(); ++bits) symbols[bits] = tree.Decode(bits).Value;
        EXPECT_EQ(symbols, expected);
    }
}

TEST(HuffmanTree, RefusesWhatLiesOutsideItsCode) {
    const TDfDecodeHuffmanTree tree = TreeFor({0, 2, 0, 1});
    EXPECT_THAT([&] { tree.Encode(0); }, FailsWith<EAssertionFailed>("symbol that was not used"));
    EXPECT_THAT([&] { tree.Encode(4); }, FailsWith<EAssertionFailed>("not in the alphabet"));
    EXPECT_THAT([&] { tree.Decode(4); }, FailsWith<EAssertionFailed>("too many bits"));
    EXPECT_THAT([] { TreeFor({8, 1}); }, FailsWith<EAssertionFailed>("a code length is greater than 7"));
}

TEST(Translator, FindsTheSymbolOnBothSidesOfABorder) {
    for (const auto& [length, symbol] : {std::pair(3, 257), {10, 264}, {11, 265}, {257, 284}, {258, 285}, {259, 285}}) {
        EXPECT_EQ(SymbolTranslator.TranslateLength(length), symbol) << length;
    }
    for (const auto& [distance, symbol] :
         {std::pair(4, 3), {5, 4}, {256, 15}, {257, 16}, {32768, 29}, {32769, 30}, {49153, 31}, {65536, 31}}) {
        EXPECT_EQ(SymbolTranslator.TranslateDistance(distance), symbol) << distance;
    }
    EXPECT_EQ(SymbolTranslator.LenSymbols().back(), 28);
    EXPECT_EQ(SymbolTranslator.ShortDistSymbols().back(), 15);
    EXPECT_EQ(SymbolTranslator.MediumDistSymbols().front(), 16);
    EXPECT_EQ(SymbolTranslator.MediumDistSymbols().back(), 29);
    EXPECT_THROW(SymbolTranslator.TranslateLength(2), EAssertionFailed);
    EXPECT_THROW(SymbolTranslator.TranslateDistance(65537), EAssertionFailed);
}

TEST(PackageMerge, FindsTheBestLengthsWithinTheLimit) {
    const std::vector<std::tuple<int, std::vector<int>, TLengths>> cases = {
        {15, {10, 1, 1}, {1, 2, 2}},      {15, {1, 2, 4, 8}, {3, 3, 2, 1}},
        {2, {1, 2, 4, 8}, {2, 2, 2, 2}},  {4, {1, 1, 2, 3, 5, 8, 13, 21}, {4, 4, 4, 4, 3, 3, 2, 2}},
        {15, {0, 0, 5, 0}, {0, 0, 1, 0}}, {15, {0, 0}, {1, 0}},
    };
    for (const auto& [limit, weights, expected] : cases) {
        TLengths lengths(weights.size(), 99);
        GenerateCodeLengths(limit, weights, lengths);
        EXPECT_EQ(lengths, expected);
    }
    TLengths lengths(3);
    EXPECT_THAT(
        [&] {
            GenerateCodeLengths(1, std::vector{1, 1, 1}, lengths);
        },
        FailsWith<EAssertionFailed>("feasible"));
}

TEST(CodeLenStream, ShortensRuns) {
    const std::vector<std::pair<TLengths, std::vector<TDfCodeLenStream::TItem>>> cases = {
        {TLengths(10, 5), {{5, 0}, {16, 3}, {16, 0}}},
        {TLengths(3, 8), {{8, 0}, {8, 0}, {8, 0}}},
        {TLengths(150, 0), {{18, 127}, {18, 1}}},
        {TLengths(140, 0), {{18, 127}, {0, 0}, {0, 0}}},
        {{3, 3, 0, 0, 0, 0, 7}, {{3, 0}, {3, 0}, {17, 1}, {7, 0}}},
    };
    TDfCodeLenStream stream;
    for (const auto& [lengths, expected] : cases) {
        stream.Build(lengths);
        EXPECT_EQ(std::vector(stream.Items().begin(), stream.Items().end()), expected);
    }
}

TEST(NodeManager, HandsOutSeparateNodesAcrossPagesAndReusesFreedOnes) {
    TNodeManager pool(5);
    EXPECT_EQ(pool.NodeSize(), 8U);
    EXPECT_EQ(pool.NodesPerPage(), 1023U);
    EXPECT_EQ(TNodeManager(10'000).NodesPerPage(), 1U);

    std::set<void*> nodes;
    for (int count = 0; count < 3000; ++count) nodes.insert(std::memset(pool.AllocNode(), 0xFF, pool.NodeSize()));
    EXPECT_EQ(nodes.size(), 3000U);
    pool.FreeNode(*nodes.begin());
    pool.FreeNode(nullptr);
    EXPECT_EQ(pool.AllocNodeClear(), *nodes.begin());
    EXPECT_EQ(LoadLittleEndian<std::uint64_t>(static_cast<std::byte*>(*nodes.begin())), 0U);
}

}  // namespace
}  // namespace zep
