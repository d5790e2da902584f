#include "archive_ui/item_failure.h"

#include <exception>

#include "engine/base/engine_errors.h"
#include "engine/base/error_texts.h"
#include "platform/errors.h"

namespace zep {
namespace {

std::string ErrorClassText(TErrorClass errorClass, int errorCode) {
    using enum TErrorClass;
    switch (errorClass) {
        case ecEngine: {
            std::string text;
            ErrorMessageForCode(errorCode, text);
            return text;
        }
        case ecInOutError: return Format("EInOutError (%d)", errorCode);
        case ecFilerError: return "EFilerError";
        case ecFileCreateError: return "EFCreateError";
        case ecFileOpenError: return "EFOpenError";
        case ecCabError: return "CAB error: " + SystemErrorMessage(errorCode);
        case ecOther: break;
    }
    return "ecOther";
}

}  // namespace

std::string ItemFailureText(TErrorClass errorClass, int errorCode) {
    if (!std::current_exception()) return ErrorClassText(errorClass, errorCode);
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    }
}

void RaiseItemFailure(std::string_view prefix, TErrorClass errorClass, int errorCode) {
    const std::string text = ItemFailureText(errorClass, errorCode);
    throw EEngineException(text.starts_with(prefix) ? text : std::string(prefix) + text);
}

}  // namespace zep
