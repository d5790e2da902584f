#include "engine/base/engine_errors.h"

#include "platform/errors.h"

namespace zep {

EEngineException::EEngineException(const std::string& message, int errorCode)
    : std::runtime_error(message), ErrorCode(errorCode) {}

std::string EEngineException::TextOfCode(int errorCode) {
    std::string text;
    ErrorMessageForCode(errorCode, text);
    return text;
}

EBadStream EBadStream::CreateInner(const std::exception& innerException) {
    EBadStream error(TextOfCode(kCode) + "\r\n" + innerException.what());
    error.FInnerException = &innerException;
    return error;
}

void ExceptionToErrorClass(const std::exception& error, TErrorClass& errorClass, int& errorCode) noexcept {
    using enum TErrorClass;
    errorClass = ecOther;
    errorCode = 0;
    if (const auto* engineError = dynamic_cast<const EEngineException*>(&error)) {
        errorClass = ecEngine;
        errorCode = engineError->ErrorCode;
    } else if (const auto* systemError = dynamic_cast<const EInOutError*>(&error)) {
        errorClass = ecInOutError;
        errorCode = systemError->ErrorCode;
    } else if (dynamic_cast<const EFilerError*>(&error)) {
        errorClass = ecFilerError;
    } else if (dynamic_cast<const EFOpenError*>(&error)) {
        errorClass = ecFileOpenError;
    } else if (dynamic_cast<const EFCreateError*>(&error)) {
        errorClass = ecFileCreateError;
    }
}

}  // namespace zep
