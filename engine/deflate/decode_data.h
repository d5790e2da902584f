#pragma once

#include "engine/deflate/huffman_tree.h"
#include "engine/deflate/in_bit_stream.h"
#include "engine/deflate/output_window.h"

namespace zep {

// Decodes the literals and matches of one block, up to and including its end-of-block code.
void DecodeData(TDfInBitStream& reader, TDfOutputWindow& window, const TDfDecodeHuffmanTree& literalTree,
                const TDfDecodeHuffmanTree& distanceTree, bool useDeflate64);

}  // namespace zep
