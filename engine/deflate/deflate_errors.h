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

    static EInflateError CreateUnknown(const std::string& message, const std::string& error) {
        return {message, error};
    }

private:
    EInflateError(const std::string& message, const std::string& error) : runtime_error(message + ": " + error) {}
};

class EDeflateError : public std::runtime_error {
public:
    explicit EDeflateError(const std::string& cause)
        : runtime_error("Deflate error. (Internal cause: " + cause + ")") {}

    static EDeflateError CreateUnknown(const std::string& message, const std::string& error) {
        return {message, error};
    }

private:
    EDeflateError(const std::string& message, const std::string& error) : runtime_error(message + ": " + error) {}
};

}  // namespace zep
