#include <algorithm>
#include <array>
#include <bit>

#include "engine/base/engine_errors.h"
#include "engine/extract/legacy_decoders.h"

namespace zep {
namespace {

constexpr int kMaxFactor = 4;
constexpr int kFollowerCountBits = 6;
constexpr unsigned kMaxFollowers = 32;
constexpr unsigned kEscape = 0x90;  // opens a copy; with a zero behind it, it stands for itself
constexpr unsigned kMinCopyLength = 3;

int FollowerIndexBits(unsigned count) { return std::max<int>(1, std::bit_width(count - 1)); }

// The outer layer of reduce. Each byte has a set of likely followers, which are named by a short index.
class TFollowerReader {
public:
    explicit TFollowerReader(TLegacyInput& input);

    unsigned Next();

private:
    struct TFollowerSet {
        std::uint8_t Count;
        std::uint8_t IndexBits;
        std::array<std::uint8_t, kMaxFollowers> Followers;
    };

    TLegacyInput& FInput;
    std::array<TFollowerSet, 256> FSets;
    unsigned FLast = 0;
};

TFollowerReader::TFollowerReader(TLegacyInput& input) : FInput(input) {
    for (int last = std::ssize(FSets) - 1; last >= 0; --last) {
        TFollowerSet& set = FSets[last];
        const unsigned count = input.ReadBits(kFollowerCountBits);
        if (count > kMaxFollowers) throw ELegacyDataError("Beschädigte Reduce-Daten: eine Folgemenge ist zu groß");
        set.Count = count;
        set.IndexBits = FollowerIndexBits(count);
        for (unsigned index = 0; index < count; ++index) set.Followers[index] = input.ReadBits(8);
    }
}

inline unsigned TFollowerReader::Next() {
    const TFollowerSet& set = FSets[FLast];
    if (set.Count == 0 || FInput.ReadBits(1) == 1) return FLast = FInput.ReadBits(8);
    const unsigned index = FInput.ReadBits(set.IndexBits);
    if (index >= set.Count) throw ELegacyDataError("Beschädigte Reduce-Daten: ein Folgezeichen fehlt in seiner Menge");
    return FLast = set.Followers[index];
}

}  // namespace

void Unreduce(TLegacyInput& input, TLegacyOutput& output, std::int64_t size, int factor) {
    if (factor < 1 || factor > kMaxFactor) throw EZipInvalidFactor();

    // The byte behind the escape is shared: `factor` high bits of the distance above the bits of the length.
    const int lengthBits = 8 - factor;
    const unsigned lengthMask = (1U << lengthBits) - 1;

    TFollowerReader reader(input);
    while (output.Position() < size) {
        const unsigned value = reader.Next();
        const unsigned shared = value == kEscape ? reader.Next() : 0;
        if (input.Eof()) return;
        if (shared == 0) {
            output.PutByte(value);
            continue;
        }
        unsigned length = shared & lengthMask;
        if (length == lengthMask) length += reader.Next();
        const unsigned distance = ((shared >> lengthBits) << 8) + reader.Next() + 1;
        if (input.Eof()) return;
        output.PutCopy(distance, length + kMinCopyLength);
    }
}

}  // namespace zep
