// Where the host's C meets our C++. Every export runs its work behind Guarded, and turns its pointers into
// checked values first; a null pointer raises, and so ends as the export's failure value before anything is done.
#pragma once

#include <cxxabi.h>

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/errors.h"
#include "platform/text.h"

namespace zep {

constexpr std::int32_t kDone = 0;
constexpr std::int32_t kFailed = -1;  // or cancelled

// Gives the result of the work, or `failure` when it raises.
template <class TResult = std::int32_t, class TWork>
TResult Guarded(std::type_identity_t<TResult> failure, TWork work) {
    try {
        return work();
    } catch (const abi::__forced_unwind&) {
        throw;  // no error: the host is cancelling its thread, and swallowing that would abort the process
    } catch (...) {
        return failure;
    }
}

template <class TValue>
TValue& HostValue(TValue* pointer) {
    Require(pointer != nullptr, "the host passed a null pointer");
    return *pointer;
}

inline std::string_view HostBytes(const char* text) { return &HostValue(text); }

inline Text HostText(const char* text) { return FromUtf8(HostBytes(text)); }

// A buffer of the host, with the size that kvr32d.h asks for; nothing is ever written beyond it.
class THostBuffer {
public:
    THostBuffer(char* buffer, std::size_t size);

    // Both write the text and a zero, and give the length. What does not fit is cut between two characters.
    std::int32_t Put(std::string_view bytes) const;
    std::int32_t Put(TextView text) const { return Put(ToUtf8(text)); }

    // Writes the native path. One that does not fit raises, since a part of it would name another file.
    std::int32_t PutPath(TextView path) const;

private:
    char* FBuffer;
    std::size_t FSize;
};

}  // namespace zep
