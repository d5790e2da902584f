#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/deflate/huffman_tree.h"
#include "engine/deflate/out_bit_stream.h"

namespace zep {

// The code lengths of a dynamic block, with their runs shortened.
class TDfCodeLenStream {
public:
    struct TItem {
        std::uint8_t Symbol;
        std::uint8_t Repeat;  // the extra bits of a run

        bool operator==(const TItem&) const = default;
    };

    void Build(std::span<const std::uint8_t> codeLengths);
    void Encode(TDfOutBitStream& writer, const TDfDecodeHuffmanTree& tree) const;

    std::span<const TItem> Items() const { return FItems; }
    const std::array<int, kCodeLengthSymbols>& Buckets() const { return FBuckets; }

private:
    void AddRun(int length, int count);
    void Add(int symbol, int repeat = 0);

    std::vector<TItem> FItems;
    std::array<int, kCodeLengthSymbols> FBuckets{};
};

}  // namespace zep
