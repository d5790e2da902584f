// The package-merge algorithm of Larmore and Hirschberg. Each symbol has one coin for every bit that its code may
// have, priced at its weight. Two coins of one level make a package that competes on the next; the cheapest
// 2n - 2 items of the last level hold as many coins of each symbol as its code has bits.
#include "engine/deflate/package_merge.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "engine/deflate/format.h"
#include "engine/deflate/node_manager.h"
#include "platform/errors.h"

namespace zep {
namespace {

struct TNode {
    std::int64_t Weight;
    const TNode* First;  // none in a leaf
    union {
        const TNode* Second;
        int Symbol;
    };
};

class TNodeList {
public:
    void Add(const TNode* node) { FNodes[FCount++] = node; }
    void Clear() { FCount = 0; }
    std::span<const TNode*> Nodes() { return std::span(FNodes).first(FCount); }

private:
    std::array<const TNode*, 2 * kLiteralSymbols> FNodes;
    std::size_t FCount = 0;
};

// Not std::sort: the order of equal weights decides which symbol gets the longer code, and our output should not
// depend on the standard library.
void SortByWeight(std::span<const TNode*> nodes) {
    while (nodes.size() > 1) {
        const std::int64_t pivot = nodes[(nodes.size() - 1) / 2]->Weight;
        std::ptrdiff_t left = 0;
        std::ptrdiff_t right = std::ssize(nodes) - 1;
        while (left <= right) {
            while (nodes[left]->Weight < pivot) ++left;
            while (nodes[right]->Weight > pivot) --right;
            if (left <= right) std::swap(nodes[left++], nodes[right--]);
        }
        SortByWeight(nodes.first(right + 1));
        nodes = nodes.subspan(left);
    }
}

// A leaf goes before a package of its own weight.
void PackageAndMerge(std::span<const TNode*> leaves, std::span<const TNode*> items, TNodeList& merged,
                     TNodeManager& pool) {
    merged.Clear();
    auto leaf = leaves.begin();
    for (std::size_t index = 0; index + 1 < items.size(); index += 2) {
        const std::int64_t weight = items[index]->Weight + items[index + 1]->Weight;
        while (leaf != leaves.end() && (*leaf)->Weight <= weight) merged.Add(*leaf++);
        merged.Add(new (pool.AllocNode()) TNode{weight, items[index], {items[index + 1]}});
    }
    while (leaf != leaves.end()) merged.Add(*leaf++);
}

void CountCoins(const TNode* node, std::span<std::uint8_t> codeLengths) {
    for (; node->First != nullptr; node = node->Second) CountCoins(node->First, codeLengths);
    ++codeLengths[node->Symbol];
}

}  // namespace

void GenerateCodeLengths(int maxCodeLen, std::span<const int> weights, std::span<std::uint8_t> codeLengths) {
    Require(maxCodeLen >= 1 && maxCodeLen <= kMaxCodeLength,
            "GenerateCodeLengths: the maximum code length should be in the range 1..15");
    Require(!weights.empty() && weights.size() <= kLiteralSymbols,
            "GenerateCodeLengths: the weight array must have 1..286 elements");
    Require(std::ssize(weights) <= 1 << maxCodeLen,
            "GenerateCodeLengths: the package-merge algorithm should always be feasible");
    std::ranges::fill(codeLengths.first(weights.size()), 0);

    TNodeManager pool(sizeof(TNode));
    TNodeList leafList;
    for (int symbol = 0; symbol < std::ssize(weights); ++symbol) {
        if (weights[symbol] > 0)
            leafList.Add(new (pool.AllocNode()) TNode{weights[symbol], nullptr, {.Symbol = symbol}});
    }
    const std::span<const TNode*> leaves = leafList.Nodes();
    if (leaves.size() <= 1) {
        codeLengths[leaves.empty() ? 0 : leaves.front()->Symbol] = 1;
        return;
    }
    SortByWeight(leaves);

    std::array<TNodeList, 2> lists;
    std::span<const TNode*> items = leaves;
    for (int level = 1; level < maxCodeLen; ++level) {
        TNodeList& merged = lists[level % 2];
        PackageAndMerge(leaves, items, merged, pool);
        items = merged.Nodes();
    }
    for (const TNode* item : items.first(2 * leaves.size() - 2)) CountCoins(item, codeLengths);
}

}  // namespace zep
