// A file's version block: the ELF section ".zep_version", which the build fills (cmake/version_block.cpp.in).
// It is UTF-8, one "path=value" to a line:
//
//   \=1.1.0.0                                        the fixed file version
//   \VarFileInfo\Translation=040904e4                language and code page; further ones follow behind blanks
//   \StringFileInfo\040904e4\FileVersion=1.1.0.0     a string of that translation
#pragma once

#include "platform/text.h"

namespace zep {

struct TVersionInfo {
    Text Version;
    Text FileVersion;
    Text FileDescription;
    Text LegalCopyright;
};

// Reads the fixed version and the strings of the first translation. What the file lacks stays as it was, except
// that a string missing from a translation reads as empty. A file that cannot be read has no version block.
void ReadVersionInfo(TextView fileName, TVersionInfo& info);

}  // namespace zep
