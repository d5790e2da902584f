// The failures that the engine detects itself. Each carries a code of the table in error_texts.cpp, and that
// code's text as its message.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/engine_types.h"
#include "engine/base/error_texts.h"
#include "platform/text.h"

namespace zep {

class EEngineException : public std::runtime_error {
public:
    // A message that is not in the table goes with code 0.
    explicit EEngineException(const std::string& message, int errorCode = 0);

    int ErrorCode;

protected:
    // The table's text, with `values` in its placeholders.
    template <class... TValues>
    explicit EEngineException(int errorCode, TValues... values)
        : EEngineException(Format(TextOfCode(errorCode).c_str(), values...), errorCode) {}

    static std::string TextOfCode(int errorCode);
};

class EZipException : public EEngineException {
    using EEngineException::EEngineException;
};

class ECabException : public EEngineException {
    using EEngineException::EEngineException;
};

class ETarException : public EEngineException {
    using EEngineException::EEngineException;
};

class EGzipException : public EEngineException {
    using EEngineException::EEngineException;
};

// An error that its code says everything about.
template <class TFamily, int kCode>
class ECodedError : public TFamily {
public:
    ECodedError() : TFamily(TFamily::TextOfCode(kCode), kCode) {}
};

class EUserAbort : public ECodedError<EEngineException, 9> {};
class EArchiveBusy : public ECodedError<EEngineException, 10> {};
class ENoSuchDirectory : public ECodedError<EEngineException, 15> {};
class EFileNotFound : public ECodedError<EEngineException, 21> {};
class ENoArchive : public ECodedError<EEngineException, 23> {};
class EUnhandledType : public ECodedError<EEngineException, 28> {};
class ESpanningNotSupported : public ECodedError<EEngineException, 29> {};

class EZipVersion : public ECodedError<EZipException, 1> {};
class EZipInvalidMethod : public ECodedError<EZipException, 2> {};
class EZipNoExtraction : public ECodedError<EZipException, 3> {};
class EZipInvalidPassword : public ECodedError<EZipException, 4> {};
class EZipNoInsertion : public ECodedError<EZipException, 5> {};
class EZipInvalidFactor : public ECodedError<EZipException, 6> {};
class EZipBadSpanStream : public ECodedError<EZipException, 11> {};
class EZipSpanOverwrite : public ECodedError<EZipException, 12> {};
class EZipBadCRC : public ECodedError<EZipException, 19> {};
class EZipInvalidLFH : public ECodedError<EZipException, 22> {};
class EZipInvalid : public ECodedError<EZipException, 24> {};
class EArchiveReadError : public ECodedError<EZipException, 25> {};
class EBBSSeekOutsideBuffer : public ECodedError<EZipException, 41> {};
class EBBSInvalidOrigin : public ECodedError<EZipException, 42> {};

class ENoCabinetDll : public ECodedError<ECabException, 50> {};

class EGzipInvalid : public ECodedError<EGzipException, 200> {};
class EGzipBadCRC : public ECodedError<EGzipException, 201> {};
class EGzipBadFileSize : public ECodedError<EGzipException, 202> {};

class ETarInvalid : public ECodedError<ETarException, 220> {};
class ETarBadFileName : public ECodedError<ETarException, 221> {};
class ETarBadLinkName : public ECodedError<ETarException, 222> {};
class ETarBadOp : public ECodedError<ETarException, 223> {};

class EBadStream : public EEngineException {
public:
    EBadStream() : EEngineException(TextOfCode(kCode), kCode) {}

    // Adds the inner exception's message. That exception stays its catcher's, and may end before this one.
    static EBadStream CreateInner(const std::exception& innerException);
    const std::exception* InnerException() const { return FInnerException; }

private:
    static constexpr int kCode = 17;

    explicit EBadStream(const std::string& message) : EEngineException(message, kCode) {}

    const std::exception* FInnerException = nullptr;
};

class EBBSReadTooManyBytes : public EZipException {
public:
    explicit EBBSReadTooManyBytes(int count) : EZipException(40, count) {}
};

class EVMSInvalidOrigin : public EZipException {
public:
    explicit EVMSInvalidOrigin(int origin) : EZipException(101, origin) {}
};

class EVMSErrorOpenSwap : public EZipException {
public:
    explicit EVMSErrorOpenSwap(TextView swapFile) : EZipException(102, ToUtf8(swapFile).c_str()) {}
};

class EVMSSeekFail : public EZipException {
public:
    explicit EVMSSeekFail(TextView swapFile) : EZipException(103, ToUtf8(swapFile).c_str()) {}
};

class EVMSReadFail : public EZipException {
public:
    EVMSReadFail(int count, TextView swapFile) : EZipException(104, count, ToUtf8(swapFile).c_str()) {}
};

class EVMSWriteFail : public EZipException {
public:
    EVMSWriteFail(int count, TextView swapFile) : EZipException(105, count, ToUtf8(swapFile).c_str()) {}
};

// Puts any exception into the terms of the item-failure event.
void ExceptionToErrorClass(const std::exception& error, TErrorClass& errorClass, int& errorCode) noexcept;

}  // namespace zep
