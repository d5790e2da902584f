// How both programs word an item that the engine reports as failed.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/engine_types.h"

namespace zep {

// The message of the exception that the engine is handling; without one, a text for the error class.
std::string ItemFailureText(TErrorClass errorClass, int errorCode);

// Ends the engine's operation with an EEngineException of `prefix` and ItemFailureText. The engine may catch that
// and report the item once more; it then goes on its way unchanged.
[[noreturn]] void RaiseItemFailure(std::string_view prefix, TErrorClass errorClass, int errorCode);

}  // namespace zep
