#include <optional>

#include "engine/extract/legacy_decoders.h"
#include "engine/extract/shannon_fano_tree.h"

namespace zep {
namespace {

constexpr int kLiteralSymbols = 256;
constexpr int kCopySymbols = 64;                    // of the length tree, and of the distance tree
constexpr unsigned kLongLength = kCopySymbols - 1;  // a further byte adds to it
constexpr int kTreesWithLiterals = 3;

}  // namespace

void Explode(TLegacyInput& input, TLegacyOutput& output, std::int64_t size, bool largeDictionary, int treeCount) {
    const int lowDistanceBits = largeDictionary ? 7 : 6;
    const int minLength = treeCount;  // coded literals are cheap enough to beat a copy of two

    std::optional<TShannonFanoTree> literals;
    if (treeCount == kTreesWithLiterals) literals.emplace(input, kLiteralSymbols);
    const TShannonFanoTree lengths(input, kCopySymbols);
    const TShannonFanoTree distances(input, kCopySymbols);

    while (output.Position() < size) {
        if (input.ReadBits(1) == 1) {
            const unsigned literal = literals ? literals->Decode(input) : input.ReadBits(8);
            if (input.Eof()) return;
            output.PutByte(literal);
            continue;
        }
        unsigned distance = input.ReadBits(lowDistanceBits);
        distance |= distances.Decode(input) << lowDistanceBits;
        unsigned length = lengths.Decode(input);
        if (length == kLongLength) length += input.ReadBits(8);
        if (input.Eof()) return;
        output.PutCopy(distance + 1, length + minLength);
    }
}

}  // namespace zep
