// Obscures a file with a key. Byte j of each complete key-sized block is shifted by byte j of the key, modulo 256;
// a tail that is shorter than the key stays as it is. Nothing in the file tells that it is coded.
#pragma once

#include <string_view>

#include "platform/text.h"

namespace zep {

// Both replace the file whole, or raise and leave it as it was; an empty key is a failure. An empty file name
// asks for nothing.
void CodeFileBytes(TextView file, std::string_view key);
void DecodeFileBytes(TextView file, std::string_view key);

}  // namespace zep
