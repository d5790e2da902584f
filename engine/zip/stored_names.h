// An archive stores a name as bytes and seldom says which character set they are in. These are the guesses and
// conversions between such bytes and text; zip_item_names.h applies them to zip headers.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace zep {

enum class TRawNameKind { rnAscii, rnAnsi, rnUtf8 };

// Judges by shape alone: overlong forms and surrogates pass as UTF-8.
TRawNameKind ClassifyCharset(std::string_view raw);

// True when all high bytes are letters of the OEM code page, and not all are letters of its ANSI partner.
bool LooksLikeOemText(std::string_view raw);

// For formats that give no hint at all.
Text DecodeRawName(std::string_view raw);
std::string EncodeRawNameUtf8(TextView text);

// These two stand for the current settings wherever TryEncodeRawName takes a code page.
constexpr unsigned kCurrentAnsiCodePage = 0;
constexpr unsigned kCurrentOemCodePage = 1;

// False when `raw` holds a replacement character.
bool TryEncodeRawName(TextView text, unsigned codePage, bool allowBestFit, std::string& raw);

}  // namespace zep
