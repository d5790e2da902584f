// Turns a collected block into bits.
#pragma once

#include "engine/deflate/lz_stream.h"
#include "engine/deflate/out_bit_stream.h"

namespace zep {

// As many stored blocks as the bytes need.
void WriteStoredBlocks(bool isFinal, TDfLZStream& tokens, TDfOutBitStream& writer);

void WriteStaticBlock(bool isFinal, const TDfLZStream& tokens, TDfOutBitStream& writer);

// With `checkSizes`, stored blocks or a static one are written instead where that is smaller.
void WriteDynamicBlock(bool isFinal, bool checkSizes, TDfLZStream& tokens, TDfOutBitStream& writer);

}  // namespace zep
