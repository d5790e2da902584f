#pragma once

#include <memory>
#include <string_view>

#include "platform/file_stream.h"

namespace zep {

enum class TLineDelimiter { ldCRLF, ldLF };

// A buffered log file that can only be written. A log must not stop the work that it describes, so a file that
// takes no more shows in the result of Write alone.
class TLogger final : public TStream {
public:
    // Empties an existing file.
    explicit TLogger(TextView logName);
    ~TLogger() override;

    std::size_t Read(std::span<std::byte> buffer) override;
    std::size_t Write(std::span<const std::byte> data) override;

    // Only tells the position.
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

    void WriteStr(std::string_view text) { Write(AsBytes(text)); }
    void WriteLine(std::string_view text);

    TLineDelimiter LineDelimiter = TLineDelimiter::ldCRLF;

private:
    bool FlushBuffer();

    TFileStream FStream;
    TBytes FBuffer;
};

// Begins the log of one call of the codec; none for an empty name.
std::unique_ptr<TLogger> StartCodecLog(TextView logName, std::string_view heading);

}  // namespace zep
