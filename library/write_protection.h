#pragma once

#include <cerrno>

#include "platform/errors.h"
#include "platform/file_status.h"

namespace zep {

// Replacing a file asks only its folder for permission, so the file's own protection has to be minded apart.
inline void RefuseReadOnly(TextView file) {
    const auto status = FileStatus(file);
    if (status && (status->Attributes & kAttrReadOnly) != 0) {
        throw EFCreateError("Datei ist schreibgeschützt", file, EACCES);
    }
}

}  // namespace zep
