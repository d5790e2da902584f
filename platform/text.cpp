#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cwctype>
#include <limits>

#include "platform/user_locale.h"

namespace zep {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

constexpr bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

constexpr bool IsEscapedByte(char32_t unit) {
    return unit == EscapedByte('\\') || (unit >= EscapedByte(0x80) && unit <= EscapedByte(0xFF));
}

template <class TChar>
constexpr TChar UpperAscii(TChar letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<TChar>(letter - 'a' + 'A') : letter;
}

// Takes one character off the front, or one escaped byte where no well-formed sequence begins.
char32_t TakeCharacter(std::string_view& bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || bytes.size() < followers) return EscapedByte(lead);
    char32_t character = lead & (0x3FU >> followers);
    for (const char follower : bytes.substr(0, followers)) {
        if ((follower & 0xC0) != 0x80) return EscapedByte(lead);
        character = character << 6 | (follower & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
    if (character < kSmallest[followers] || character > kLastCharacter || IsSurrogate(character)) {
        return EscapedByte(lead);
    }
    bytes.remove_prefix(followers);
    return character;
}

// Takes one character off the front; a lone surrogate comes back as it is.
char32_t TakeCharacter(TextView& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if ((first & 0xFC00) != 0xD800 || text.empty() || (text.front() & 0xFC00) != 0xDC00) return first;
    const char32_t second = text.front();
    text.remove_prefix(1);
    return kFirstSupplementary + ((first & 0x3FF) << 10 | (second & 0x3FF));
}

}  // namespace

Text FromUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) return {bytes.begin(), bytes.end()};
    Text text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const char32_t character = TakeCharacter(bytes);
        if (character < kFirstSupplementary) {
            text += static_cast<char16_t>(character);
        } else {
            text += static_cast<char16_t>(0xD800 + ((character - kFirstSupplementary) >> 10));
            text += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return text;
}

std::string ToUtf8(TextView text) {
    if (IsAscii(text)) return {text.begin(), text.end()};
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (character < 0x80 || IsEscapedByte(character)) {
            bytes += static_cast<char>(character & 0xFF);
            continue;
        }
        const int followers = character >= kFirstSupplementary ? 3 : character >= 0x800 ? 2 : 1;
        bytes += static_cast<char>(0xFF80U >> followers | character >> (6 * followers));
        for (int i = followers - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return bytes;
}

bool IsAscii(std::string_view bytes) {
    return std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; });
}

bool IsAscii(TextView text) {
    return std::ranges::all_of(text, [](char16_t unit) { return unit < 0x80; });
}

bool IsUnicode(TextView text) {
    while (!text.empty()) {
        if (IsSurrogate(TakeCharacter(text))) return false;
    }
    return true;
}

Text UpperCase(TextView text) {
    Text upper(text);
    for (char16_t& unit : upper) unit = UpperAscii(unit);
    return upper;
}

std::string UpperCase(std::string_view bytes) {
    std::string upper(bytes);
    for (char& byte : upper) byte = UpperAscii(byte);
    return upper;
}

bool SameText(TextView a, TextView b) {
    return std::ranges::equal(a, b, {}, UpperAscii<char16_t>, UpperAscii<char16_t>);
}

Text FoldCase(TextView text) {
    Text folded(text);
    for (char16_t& unit : folded) {
        unit = unit < 0x80 ? UpperAscii(unit) : static_cast<char16_t>(::towupper_l(unit, UnicodeLocale()));
    }
    return folded;
}

TextView Trim(TextView text) {
    while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
    while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
    return text;
}

std::vector<Text> Split(TextView text, char16_t separator) {
    std::vector<Text> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == TextView::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::optional<int> ParseInteger(TextView text) {
    while (text.starts_with(u' ')) text.remove_prefix(1);
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+')) text.remove_prefix(1);
    const bool hexadecimal = text.starts_with(u'$');
    if (hexadecimal) text.remove_prefix(1);

    const std::string digits = ToUtf8(text);
    const char* end = digits.data() + digits.size();
    std::uint32_t magnitude = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, magnitude, hexadecimal ? 16 : 10);
    if (error != std::errc() || stop != end) return std::nullopt;
    // Hexadecimal gives the bits, so that a colour can be written whole; a decimal number must fit as it is.
    const std::uint32_t largest = std::numeric_limits<int>::max() + (negative ? 1U : 0U);
    if (!hexadecimal && magnitude > largest) return std::nullopt;
    return static_cast<int>(negative ? 0 - magnitude : magnitude);
}

std::string Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string result(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(result.data(), result.size() + 1, format, arguments);
    va_end(arguments);
    return result;
}

}  // namespace zep
