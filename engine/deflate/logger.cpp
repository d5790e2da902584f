#include "engine/deflate/logger.h"

#include <algorithm>

#include "platform/errors.h"

namespace zep {
namespace {

constexpr std::size_t kBufferSize = 4096;

TextView RequiredName(TextView logName) {
    Require(!logName.empty(), "TLogger.Create: a filename must be provided for the logger");
    return logName;
}

}  // namespace

TLogger::TLogger(TextView logName) : FStream(RequiredName(logName), TFileMode::Create) {}

TLogger::~TLogger() { FlushBuffer(); }

std::size_t TLogger::Read(std::span<std::byte>) {
    throw EAssertionFailed("TLogger.Read: loggers are write-only, no reading allowed");
}

std::size_t TLogger::Write(std::span<const std::byte> data) {
    std::span<const std::byte> rest = data;
    while (!rest.empty() && (FBuffer.size() < kBufferSize || FlushBuffer())) {
        const std::span<const std::byte> piece = rest.first(std::min(rest.size(), kBufferSize - FBuffer.size()));
        FBuffer.insert(FBuffer.end(), piece.begin(), piece.end());
        rest = rest.subspan(piece.size());
    }
    return data.size() - rest.size();
}

std::int64_t TLogger::Seek(std::int64_t offset, TSeekOrigin origin) {
    Require(offset == 0 && origin != TSeekOrigin::Begin, "TLogger.Seek: loggers are write-only, no seeking allowed");
    return FStream.Position() + std::ssize(FBuffer);
}

void TLogger::WriteLine(std::string_view text) {
    WriteStr(text);
    WriteStr(LineDelimiter == TLineDelimiter::ldCRLF ? "\r\n" : "\n");
}

bool TLogger::FlushBuffer() {
    const std::int64_t start = FStream.Position();
    try {
        FStream.Write(FBuffer);
        FBuffer.clear();
        return true;
    } catch (const EWriteError&) {
        FBuffer.erase(FBuffer.begin(), FBuffer.begin() + (FStream.Position() - start));
        return false;
    }
}

std::unique_ptr<TLogger> StartCodecLog(TextView logName, std::string_view heading) {
    if (logName.empty()) return nullptr;
    auto log = std::make_unique<TLogger>(logName);
    log->WriteLine(heading);
    log->WriteLine("Need to recompile the app with UseLogging turned on");
    return log;
}

}  // namespace zep
