#include "platform/errors.h"

#include <system_error>

namespace zep {

std::string SystemErrorMessage(int errorCode) { return std::generic_category().message(errorCode); }

ESystemError::ESystemError(const std::string& message, int errorCode)
    : std::runtime_error(message), ErrorCode(errorCode) {}

ESystemError::ESystemError(std::string_view failure, TextView path, int errorCode)
    : ESystemError(std::string(failure) + ": \"" + ToUtf8(path) + "\" (" + SystemErrorMessage(errorCode) + ")",
                   errorCode) {}

}  // namespace zep
