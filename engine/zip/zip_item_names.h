// An item's name as text, and as the bytes, flag, host system and extra fields of its central header.
#pragma once

#include "engine/zip/zip_records.h"
#include "platform/text.h"

namespace zep {

Text ReadStoredName(const TZipDirectoryFileHeader& header);

// Prefers the OEM code page, which every zip program reads, then the ANSI one, then UTF-8. A name in a code page
// may be only a likeness; its exact form goes along in the Unicode path field.
void ChooseStoredName(TextView name, TZipDirectoryFileHeader& header);

}  // namespace zep
