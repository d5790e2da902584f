// The errors of the platform layer. Messages are UTF-8 and fit to be shown to the user.
#pragma once

#include <cerrno>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace zep {

// The system's own words for an errno value.
std::string SystemErrorMessage(int errorCode);

// Whether an errno value says "not there", as opposed to "cannot tell".
constexpr bool MeansMissing(int errorCode) { return errorCode == ENOENT || errorCode == ENOTDIR || errorCode == ELOOP; }

class ESystemError : public std::runtime_error {
public:
    explicit ESystemError(const std::string& message, int errorCode = 0);

    // Gives `<failure>: "<path>" (<the system's reason>)`.
    ESystemError(std::string_view failure, TextView path, int errorCode);

    int ErrorCode;  // an errno value, or 0 where the system had no part in it
};

// Work on a file or folder as a whole failed: listing, creating a folder, renaming, removing.
class EInOutError : public ESystemError {
    using ESystemError::ESystemError;
};

class EStreamError : public ESystemError {
    using ESystemError::ESystemError;
};

class EFOpenError : public EStreamError {
    using EStreamError::EStreamError;
};

class EFCreateError : public EStreamError {
    using EStreamError::EStreamError;
};

// Data could not be moved through a stream that is open.
class EFilerError : public EStreamError {
    using EStreamError::EStreamError;
};

class EReadError : public EFilerError {
    using EFilerError::EFilerError;
};

class EWriteError : public EFilerError {
    using EFilerError::EFilerError;
};

// A text cannot be turned into what was asked for.
class EConvertError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reports a mistake of the calling code, never bad data.
class EAssertionFailed : public std::logic_error {
    using std::logic_error::logic_error;
};

inline void Require(bool condition, const char* message) {
    if (!condition) throw EAssertionFailed(message);
}

}  // namespace zep
