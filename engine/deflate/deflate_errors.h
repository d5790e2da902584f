// The exceptions of the codec. They carry no error code and stand outside the engine's own family.
#pragma once

#include <stdexcept>
#include <string>

namespace zep {

// What a progress handler throws to stop the codec.
class EAbortProgress : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Ends the decoding when PartialSize is reached; never leaves Inflate.
class EPartSizedInflate : public std::runtime_error {
public:
    EPartSizedInflate() : runtime_error("") {}
};

// Leaves Inflate as an EInflateError.
class EInternalInflateError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Leaves Deflate as an EDeflateError.
class EInternalDeflateError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class EInflateError : public std::runtime_error {
public:
    explicit EInflateError(const std::string& cause)
        : runtime_error("Inflate error, possibly a corrupted compressed stream. (Internal cause: " + cause + ")") {}
    EInflateError(const std::string& message, const std::string& unknownError)
        : runtime_error(message + ": " + unknownError) {}
};

class EDeflateError : public std::runtime_error {
public:
    explicit EDeflateError(const std::string& cause)
        : runtime_error("Deflate error. (Internal cause: " + cause + ")") {}
    EDeflateError(const std::string& message, const std::string& unknownError)
        : runtime_error(message + ": " + unknownError) {}
};

}  // namespace zep
