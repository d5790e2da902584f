#pragma once

#include <cstdint>
#include <initializer_list>

namespace zep {

// A set of the values of an enumeration, which must lie between 0 and 31.
template <class TFlag>
class TFlagSet {
public:
    constexpr TFlagSet() = default;
    constexpr TFlagSet(std::initializer_list<TFlag> flags) {
        for (const TFlag flag : flags) Include(flag);
    }

    constexpr bool Has(TFlag flag) const { return (FBits & Bit(flag)) != 0; }
    constexpr void Include(TFlag flag) { FBits |= Bit(flag); }
    constexpr void Exclude(TFlag flag) { FBits &= ~Bit(flag); }
    constexpr bool operator==(const TFlagSet&) const = default;

private:
    static constexpr std::uint32_t Bit(TFlag flag) { return 1U << static_cast<unsigned>(flag); }

    std::uint32_t FBits = 0;
};

}  // namespace zep
