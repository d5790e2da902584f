#include "engine/extract/legacy_input.h"

namespace zep {

void TLegacyInput::TakeBytes() {
    if (Eof()) return;
    if (FUnread.size() >= sizeof FBits) {
        constexpr std::uint64_t kTakenBits = (std::uint64_t{1} << (8 * kBytesPerTake)) - 1;
        FBits |= (LoadLittleEndian<std::uint64_t>(FUnread.data()) & kTakenBits) << FBitsLeft;
        FBitsLeft += 8 * kBytesPerTake;
        FUnread = FUnread.subspan(kBytesPerTake);
        return;
    }
    while (FBitsLeft < kMaxBits && (!FUnread.empty() || RefillInput())) {
        FBits |= std::to_integer<std::uint64_t>(FUnread.front()) << FBitsLeft;
        FBitsLeft += 8;
        FUnread = FUnread.subspan(1);
    }
}

bool TLegacyInput::RefillInput() {
    FUnread = std::span(FInBuf).first(FZStream.Read(FInBuf));
    return !FUnread.empty();
}

}  // namespace zep
