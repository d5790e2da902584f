// The 8-bit code pages of stored names and old text files, by their Windows numbers.
// A code page that this system does not know raises EConvertError.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace zep {

constexpr unsigned kUtf8CodePage = 65001;

unsigned OemCodePage();   // ZEP_OEM_CP, or 850
unsigned AnsiCodePage();  // ZEP_ANSI_CP, or 1252

// A byte without a meaning in the code page becomes the character of the same number.
Text DecodeCodePage(std::string_view bytes, unsigned codePage);

struct TEncodedText {
    std::string Bytes;
    bool Complete = true;  // false when a '?' stands in for a character
};

// With `bestFit`, a letter that the code page lacks may lose its accent. Nothing ever turns into punctuation,
// which could give a path another meaning.
TEncodedText EncodeCodePage(TextView text, unsigned codePage, bool bestFit = false);

}  // namespace zep
