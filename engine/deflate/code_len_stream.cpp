#include "engine/deflate/code_len_stream.h"

#include <algorithm>

namespace zep {

void TDfCodeLenStream::Build(std::span<const std::uint8_t> codeLengths) {
    FItems.clear();
    FItems.reserve(codeLengths.size());
    FBuckets = {};
    for (auto run = codeLengths.begin(); run != codeLengths.end();) {
        const auto end = std::find_if(run, codeLengths.end(), [&](std::uint8_t length) { return length != *run; });
        AddRun(*run, static_cast<int>(end - run));
        run = end;
    }
}

void TDfCodeLenStream::Encode(TDfOutBitStream& writer, const TDfDecodeHuffmanTree& tree) const {
    for (const TItem item : FItems) {
        const TCodeEntry code = tree.Encode(item.Symbol);
        writer.WriteBits(code.FollowedBy(item.Repeat), code.TotalBits);
    }
}

void TDfCodeLenStream::AddRun(int length, int count) {
    if (length != 0) {
        Add(length);
        --count;
    }
    while (count >= std::ranges::min(kRunBase)) {
        const bool isLong = count >= RunFieldOf(kLongZeroRun).Minimum;
        const int symbol = length != 0 ? kRepeatPrevious : isLong ? kLongZeroRun : kShortZeroRun;
        const int covered = std::min(count, RunFieldOf(symbol).Maximum());
        Add(symbol, covered - RunFieldOf(symbol).Minimum);
        count -= covered;
    }
    for (; count > 0; --count) Add(length);
}

void TDfCodeLenStream::Add(int symbol, int repeat) {
    FItems.push_back({static_cast<std::uint8_t>(symbol), static_cast<std::uint8_t>(repeat)});
    ++FBuckets[symbol];
}

}  // namespace zep
