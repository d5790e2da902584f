// Text is UTF-16; std::string holds raw bytes and messages (UTF-8).
//
// A file name need not be UTF-8, and may hold a backslash, which our paths take for a separator. Such a byte
// travels through Text as a lone surrogate, an "escaped byte", and comes out of ToUtf8 as it went in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zep {

using Text = std::u16string;
using TextView = std::u16string_view;

constexpr char16_t EscapedByte(unsigned char byte) { return 0xDC00 + byte; }

Text FromUtf8(std::string_view bytes);
std::string ToUtf8(TextView text);

bool IsAscii(std::string_view bytes);
bool IsAscii(TextView text);

// False for a text with an escaped byte or any other lone surrogate: no character set can store it.
bool IsUnicode(TextView text);

// These three know the letters a to z only.
Text UpperCase(TextView text);
std::string UpperCase(std::string_view bytes);
bool SameText(TextView a, TextView b);

// Upper case for the letters of every script: the key for comparing names without regard to case.
Text FoldCase(TextView text);

// Drops blanks and control characters from both ends.
TextView Trim(TextView text);

// Empty pieces are kept, so n separators give n + 1 pieces.
std::vector<Text> Split(TextView text, char16_t separator);

inline bool Contains(TextView text, TextView piece) { return text.find(piece) != TextView::npos; }

// The whole text as a number, with optional leading blanks and sign, as the hosts write one: decimal, or
// hexadecimal behind a '$', where all 32 bits may be given ("$FFFFFFFF" is -1).
std::optional<int> ParseInteger(TextView text);

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

}  // namespace zep
