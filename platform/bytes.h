// Raw bytes: views of them as characters, and the little-endian numbers that all our formats use.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace zep {

static_assert(std::endian::native == std::endian::little, "numbers are loaded and stored without swapping");

using TBytes = std::vector<std::byte>;

inline std::span<const std::byte> AsBytes(std::string_view characters) { return std::as_bytes(std::span(characters)); }

inline std::string_view AsChars(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <std::integral T>
T LoadLittleEndian(const std::byte* source) {
    T value;
    std::memcpy(&value, source, sizeof value);
    return value;
}

template <std::integral T>
void StoreLittleEndian(std::byte* target, T value) {
    std::memcpy(target, &value, sizeof value);
}

template <std::integral T>
void AppendLittleEndian(TBytes& target, T value) {
    target.resize(target.size() + sizeof value);
    StoreLittleEndian(&target[target.size() - sizeof value], value);
}

}  // namespace zep
